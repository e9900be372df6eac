// The phone remote's page in a real browser (Debian's Chromium, headless), the size of a phone:
// tapping Next twice and Back opens those entries, the list follows a highlight moved on the Run
// screen, and a wrong key shows the page that asks for a new code.
// Usage: node remote_page.mjs URL RUN_WINDOW OPENED_FILE EXPECTED_URLS_FILE [SCREENSHOT]
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import puppeteer from "puppeteer-core";

const [url, runWindow, openedFile, expectedFile, screenshot] = process.argv.slice(2);
const expected = readFileSync(expectedFile, "utf8").trim().split("\n");

function fail(message) {
  console.error("FAIL: " + message);
  process.exit(1);
}

// Waits for a condition, as a person would look again, for at most ten seconds.
async function until(what, condition) {
  for (let i = 0; i < 100; i++) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  fail("timed out waiting for " + what);
}

const opened = () => readFileSync(openedFile, "utf8").split("\n").filter((line) => line.length > 0);

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check"],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const answer = await page.goto(url, { waitUntil: "load" });
  if (answer.status() !== 200) fail("the page answered " + answer.status());
  await until("the lesson's name and its three entries", async () =>
    (await page.$eval("#lesson", (e) => e.textContent)) === "Three files" &&
    (await page.$$eval("#entries li", (items) => items.length)) === 3);
  const colour = await page.$eval("#lesson", (e) => getComputedStyle(e).color);
  if (colour !== "rgb(0, 128, 0)") fail("the lesson's name is not in its colour: " + colour);
  const nextEntry = () => page.$eval("#entries li.next", (e) => Number(e.dataset.entry)).catch(() => 0);
  await until("entry 1 to be next", async () => (await nextEntry()) === 1);

  const taps = [["#next", 1], ["#next", 2], ["#back", 3]];
  for (const [button, count] of taps) {
    await page.tap(button);
    await until(count + " entries handed to the desktop", async () => opened().length >= count);
  }
  if (opened().join("\n") !== expected.join("\n"))
    fail("expected, in order:\n" + expected.join("\n") + "\nopened:\n" + opened().join("\n"));
  await until("the page to show entry 2 next", async () => (await nextEntry()) === 2);

  // The highlight moved on the Run screen: the page follows.
  execFileSync("xdotool", ["windowfocus", "--sync", runWindow]);
  execFileSync("xdotool", ["key", "Down"]);
  await until("the page to follow the Run screen to entry 3", async () => (await nextEntry()) === 3);
  if (screenshot) await page.screenshot({ path: screenshot });

  // A tap on an entry plays it.
  await page.tap("#entries li[data-entry='1']");
  await until("the tapped entry handed to the desktop", async () => opened().length >= 4);
  if (opened()[3] !== expected[0]) fail("the tapped entry 1 opened " + opened()[3]);

  // An old or mistyped code: a clear page, and nothing of the lesson.
  const wrong = url.replace(/key=[0-9a-f]+/, "key=" + "0".repeat(32));
  const refused = await page.goto(wrong, { waitUntil: "load" });
  if (refused.status() !== 403) fail("a wrong key was answered " + refused.status());
  const text = await page.$eval("body", (e) => e.innerText);
  if (!text.includes("ask your teacher for a new code")) fail("the wrong key's page says: " + text);
  if (text.includes("Three files")) fail("the wrong key's page shows the lesson");
} finally {
  await browser.close();
}
console.log("phone remote page: all checks passed");
