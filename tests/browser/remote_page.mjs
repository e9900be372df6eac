// The phone remote's page in a real browser (Debian's Chromium, headless), the size of a phone:
// it joins with the code and the code's window closes by itself; tapping Next twice and Back opens
// those entries; the list follows a highlight moved on the Run screen; Re-start asks for a second
// tap; held sideways, every button keeps its caption on one line; a phone that asks too much is
// shown a page that comes back by itself; a wrong key shows the page that asks for a new code;
// and when the Run screen closes, the page says that the lesson has ended.
// Usage: node remote_page.mjs URL RUN_WINDOW PANEL_WINDOW OPENED_FILE EXPECTED_URLS_FILE [SHOTS_DIR]
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import puppeteer from "puppeteer-core";

const [url, runWindow, panelWindow, openedFile, expectedFile, shots] = process.argv.slice(2);
const expected = readFileSync(expectedFile, "utf8").trim().split("\n");

function fail(message) {
  console.error("FAIL: " + message);
  process.exit(1);
}

// Waits for a condition, as a person would look again, for at most `seconds`.
async function until(what, condition, seconds = 10) {
  for (let i = 0; i < seconds * 10; i++) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  fail("timed out waiting for " + what);
}

const opened = () => readFileSync(openedFile, "utf8").split("\n").filter((line) => line.length > 0);
const mapped = (window) => execFileSync("xwininfo", ["-id", window]).toString().includes("IsViewable");
const shoot = async (page, name) => { if (shots) await page.screenshot({ path: shots + "/" + name + ".png" }); };

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check"],
});
try {
  const page = await browser.newPage();
  const phone = { deviceScaleFactor: 1, isMobile: true, hasTouch: true };
  await page.setViewport({ width: 390, height: 844, ...phone });
  const answer = await page.goto(url, { waitUntil: "load" });
  if (answer.status() !== 200) fail("the page answered " + answer.status());
  const policy = answer.headers()["content-security-policy"] || "";
  if (!policy.includes("script-src 'self'") || !policy.includes("frame-ancestors 'none'"))
    fail("the page's content policy: " + policy);
  if (answer.headers()["x-frame-options"] !== "DENY") fail("the page may be framed");
  await until("the lesson's name and its three entries", async () =>
    (await page.$eval("#lesson", (e) => e.textContent)) === "Three files" &&
    (await page.$$eval("#entries li", (items) => items.length)) === 3);
  if (await page.evaluate(() => location.search)) fail("the key stays in the page's address");
  await until("the code's window to close once the phone has joined", async () => !mapped(panelWindow));
  const colour = await page.$eval("#lesson", (e) => getComputedStyle(e).color);
  if (colour !== "rgb(0, 128, 0)") fail("the lesson's name is not in its colour: " + colour);
  const nextEntry = () => page.$eval("#entries li.next", (e) => Number(e.dataset.entry)).catch(() => 0);
  await until("entry 1 to be next", async () => (await nextEntry()) === 1);

  const taps = [["#next", 1], ["#next", 2], ["#back", 3]];
  for (const [button, count] of taps) {
    await page.tap(button);
    await until(count + " entries handed to the desktop", async () => opened().length >= count);
  }
  if (opened().join("\n") !== expected.slice(0, 3).join("\n"))
    fail("expected, in order:\n" + expected.join("\n") + "\nopened:\n" + opened().join("\n"));
  await until("the page to show entry 2 next", async () => (await nextEntry()) === 2);

  // The highlight moved on the Run screen: the page follows.
  execFileSync("xdotool", ["windowfocus", "--sync", runWindow]);
  execFileSync("xdotool", ["key", "Down"]);
  await until("the page to follow the Run screen to entry 3", async () => (await nextEntry()) === 3);
  await shoot(page, "phone");

  // A tap on an entry plays it.
  await page.tap("#entries li[data-entry='1']");
  await until("the tapped entry handed to the desktop", async () => opened().length >= 4);
  if (opened()[3] !== expected[3]) fail("the tapped entry 1 opened " + opened()[3]);

  // Re-start: a first tap only asks; the second goes back to the first entry.
  await page.tap("#restart");
  await until("Re-start to ask for a second tap", async () =>
    (await page.$eval("#restart", (e) => e.textContent)) === "Re-start?");
  await new Promise((resolve) => setTimeout(resolve, 800));
  if (opened().length !== 4) fail("a single tap on Re-start opened " + opened()[4]);
  await page.tap("#restart");
  await until("the second tap to re-start", async () => opened().length >= 5);
  if (opened()[4] !== expected[4]) fail("Re-start opened " + opened()[4]);
  if ((await page.$eval("#restart", (e) => e.textContent)) !== "Re-start") fail("Re-start kept asking");

  // Held sideways, and on small phones, every button's caption stays on one line within it.
  for (const [width, height] of [[844, 390], [667, 375], [568, 320], [320, 568], [390, 844]]) {
    await page.setViewport({ width, height, isLandscape: width > height, ...phone });
    const broken = await page.$$eval("button", (buttons) => buttons.filter((button) => {
      const range = document.createRange();
      range.selectNodeContents(button);
      const tops = new Set(Array.from(range.getClientRects()).map((rect) => Math.round(rect.top)));
      return tops.size > 1 || button.scrollWidth > button.clientWidth;
    }).map((button) => button.id));
    if (broken.length > 0) fail(`at ${width}x${height} these buttons' captions break: ${broken.join(", ")}`);
    if (width === 844) await shoot(page, "sideways");
  }
  await page.setViewport({ width: 390, height: 844, ...phone });

  // A phone that asks for far too much (a second page of it asking without pause) is shown a page
  // of the remote's own, which comes back by itself once the asking stops.
  const greedy = await browser.newPage();
  await greedy.goto(url.replace(/\?key=.*$/, ""), { waitUntil: "load" });
  await greedy.evaluate(() => {
    window.asking = true;
    for (let i = 0; i < 6; i++)
      (async () => { while (window.asking) await fetch("/state").catch(() => {}); })();
  });
  let slowed = null;
  for (let attempt = 0; attempt < 5 && (!slowed || slowed.status() !== 429); attempt++)
    slowed = await page.reload({ waitUntil: "load" });
  if (slowed.status() !== 429) fail("a phone over its budget was answered " + slowed.status());
  await greedy.close();
  const notice = await page.$eval("body", (e) => e.innerText);
  if (!notice.includes("One moment, please") || !notice.includes("tries again by itself"))
    fail("the lock-out page says: " + notice);
  const border = await page.$eval("header", (e) => getComputedStyle(e).borderBottomColor);
  if (border !== "rgb(92, 146, 218)") fail("the lock-out page is not in the remote's look: " + border);
  await shoot(page, "lockout");
  await until("the page to come back by itself", async () =>
    (await page.$eval("#lesson", (e) => e.textContent).catch(() => "")) === "Three files", 15);

  // An old or mistyped code, in a browser that has not joined: a clear page, and nothing of the lesson.
  const stranger = await browser.createBrowserContext();
  const strangerPage = await stranger.newPage();
  const wrong = url.replace(/key=[0-9a-f]+/, "key=" + "0".repeat(32));
  const refused = await strangerPage.goto(wrong, { waitUntil: "load" });
  if (refused.status() !== 403) fail("a wrong key was answered " + refused.status());
  const text = await strangerPage.$eval("body", (e) => e.innerText);
  if (!text.includes("ask your teacher for a new code")) fail("the wrong key's page says: " + text);
  if (text.includes("Three files")) fail("the wrong key's page shows the lesson");
  await stranger.close();

  // The Run screen closes: the page says that the lesson has ended, not that the network failed.
  execFileSync("xdotool", ["mousemove", "--window", runWindow, "690", "489", "click", "1"]);
  await until("the page to say that the lesson has ended", async () =>
    (await page.$eval("#notice-heading", (e) => e.textContent)) === "The lesson has ended on the computer");
  await shoot(page, "ended");
} finally {
  await browser.close();
}
console.log("phone remote page: all checks passed");
