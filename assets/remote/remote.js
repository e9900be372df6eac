// Orvane's phone remote. The page shows the lesson as Orvane sends it over a web socket, and sends
// the teacher's taps back as commands. Every request carries the key of the address it came from.
"use strict";
(function () {
  const key = new URLSearchParams(location.search).get("key") || "";
  const withKey = (path) => path + "?key=" + encodeURIComponent(key);
  const byId = (id) => document.getElementById(id);
  let state = null;
  let socket = null;
  let retry = 1000;
  let expired = false;

  function say(text) { byId("say").textContent = text || ""; }

  function showExpired() {
    expired = true;
    if (socket) socket.close();
    document.body.innerHTML =
      '<div class="expired"><h2>This code no longer works</h2>' +
      "<p>Please ask your teacher for a new code, and scan it again.</p></div>";
  }

  function show(next) {
    const old = state;
    state = next;
    const title = byId("lesson");
    title.textContent = state.name || "Orvane";
    title.style.color = state.colour || "#111111";
    document.title = (state.name || "Orvane") + " \u2013 Orvane remote";
    const list = byId("entries");
    const sameEntries = old && old.entries.length === state.entries.length &&
      old.entries.every((e, i) => e.title === state.entries[i].title && e.kind === state.entries[i].kind);
    if (!sameEntries) {
      list.textContent = "";
      state.entries.forEach((entry, i) => {
        const item = document.createElement("li");
        item.dataset.entry = String(i + 1);
        item.setAttribute("role", "button");
        item.setAttribute("tabindex", "0");
        const number = document.createElement("span");
        number.className = "number";
        number.textContent = String(i + 1);
        const name = document.createElement("span");
        name.className = "title";
        name.textContent = entry.title;
        const kind = document.createElement("span");
        kind.className = "kind";
        kind.textContent = entry.kind;
        item.append(number, name, kind);
        item.setAttribute("aria-label", "Play entry " + (i + 1) + ": " + entry.title);
        list.append(item);
      });
    }
    Array.from(list.children).forEach((item, i) => {
      item.classList.toggle("next", i + 1 === state.next);
      item.classList.toggle("played", state.next > 0 && i + 1 < state.next);
    });
    const highlighted = list.querySelector("li.next");
    if (highlighted && (!old || old.next !== state.next)) highlighted.scrollIntoView({ block: "nearest" });
    const atEnd = state.entries.length > 0 && state.next > state.entries.length;
    byId("next").textContent = atEnd ? "End \u25A0" : "Next \u25B6";
  }

  async function fetchState() {
    const answer = await fetch(withKey("/state"), { cache: "no-store" });
    if (answer.status === 403) return showExpired();
    if (answer.ok) show(await answer.json());
  }

  function connect() {
    if (expired || (socket && socket.readyState <= WebSocket.OPEN)) return;
    const scheme = location.protocol === "https:" ? "wss://" : "ws://";
    socket = new WebSocket(scheme + location.host + withKey("/live"));
    socket.onopen = () => {
      retry = 1000;
      byId("link").classList.add("on");
      say("");
    };
    socket.onmessage = (message) => {
      try { show(JSON.parse(message.data)); } catch (e) { /* a damaged message: the next one will do */ }
    };
    socket.onclose = () => {
      byId("link").classList.remove("on");
      if (expired) return;
      say("Reconnecting to Orvane\u2026");
      // The code may have been renewed meanwhile: the state says so before the next try.
      fetchState().catch(() => {});
      setTimeout(connect, retry);
      retry = Math.min(retry * 2, 5000);
    };
  }

  async function send(command, entry) {
    say("");
    const body = { command: command };
    if (entry) body.entry = entry;
    try {
      const answer = await fetch(withKey("/command"), {
        method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body),
      });
      if (answer.status === 403) return showExpired();
      if (answer.status === 409) return say("A message is waiting on the teacher's screen: answer it there first.");
      if (answer.status === 429) return say("Slow down a little, then tap again.");
      if (!answer.ok) say("Orvane could not do that (" + answer.status + ").");
    } catch (e) {
      say("Orvane cannot be reached: is the computer on the same network?");
    }
  }

  byId("next").addEventListener("click", () => send("next"));
  byId("back").addEventListener("click", () => send("back"));
  byId("replay").addEventListener("click", () => send("replay"));
  byId("restart").addEventListener("click", () => send("restart"));
  const entries = byId("entries");
  const playItem = (event) => {
    const item = event.target.closest("li");
    if (item) send("play", Number(item.dataset.entry));
  };
  entries.addEventListener("click", playItem);
  entries.addEventListener("keydown", (event) => {
    if (event.key === "Enter" || event.key === " ") { event.preventDefault(); playItem(event); }
  });
  // A phone that slept comes back to the lesson as it is now.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") { fetchState().catch(() => {}); connect(); }
  });

  fetchState().catch(() => say("Orvane cannot be reached: is the computer on the same network?"));
  connect();
})();
