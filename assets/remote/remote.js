// Orvane's phone remote. The page shows the lesson as Orvane sends it over a live connection, and
// sends the teacher's taps back as commands. The browser holds the phone's token as a cookie, so
// the page, a reload and a phone waking from sleep are all the same phone.
"use strict";
(function () {
  const byId = (id) => document.getElementById(id);
  let state = null;
  let socket = null;
  let retry = 1000;
  let over = false; // the lesson has ended, or the phone was disconnected: nothing more to do
  let restartArmed = null;

  // The code is in the address only to join: once joined, the phone is known by its token.
  if (location.search) history.replaceState(null, "", "/");

  function say(text) { byId("say").textContent = text || ""; }

  function showNotice(heading, text) {
    byId("remote").hidden = true;
    byId("notice").hidden = false;
    byId("notice-heading").textContent = heading;
    byId("notice-text").textContent = text;
    byId("lesson").textContent = "Orvane";
    byId("lesson").style.color = "";
    document.title = "Orvane remote";
  }

  function finish(heading, text) {
    over = true;
    if (socket) socket.close();
    byId("link").classList.remove("on");
    showNotice(heading, text);
  }

  function showEnded() {
    finish("The lesson has ended on the computer",
      "When your teacher switches the phone remote on again, scan the new code.");
  }

  function showDisconnected() {
    finish("This phone has been disconnected",
      "Your teacher has disconnected this phone from the lesson. To join again, scan the code on the computer.");
  }

  function showWaiting() {
    showNotice("Waiting for the teacher",
      "Your teacher lets this phone join from the computer. This page goes on by itself.");
  }

  function showLesson(next) {
    byId("notice").hidden = true;
    byId("remote").hidden = false;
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
    const blackOut = byId("blackout");
    blackOut.textContent = state.blackedOut ? "Show again" : "Black out";
    blackOut.setAttribute("aria-pressed", state.blackedOut ? "true" : "false");
    // What went wrong with the last play, as the computer tells it; gone with the next play.
    if (!old || old.notice !== state.notice) say(state.notice);
  }

  function show(message) {
    if (over) return;
    if (message.phase === "ended") return showEnded();
    if (message.phase === "disconnected") return showDisconnected();
    if (message.phase === "waiting") return showWaiting();
    if (message.phase === "lesson") showLesson(message);
  }

  async function fetchState() {
    const answer = await fetch("/state", { cache: "no-store" });
    if (answer.status === 403) {
      if ((await answer.text()).includes("disconnected")) return showDisconnected();
      return finish("This code no longer works", "Please ask your teacher for a new code, and scan it again.");
    }
    if (answer.ok) show(await answer.json());
  }

  function connect() {
    if (over || (socket && socket.readyState <= WebSocket.OPEN)) return;
    socket = new WebSocket("ws://" + location.host + "/live");
    socket.onopen = () => {
      retry = 1000;
      byId("link").classList.add("on");
      say("");
    };
    socket.onmessage = (message) => {
      try { show(JSON.parse(message.data)); } catch (e) { /* a damaged message: the next one will do */ }
    };
    socket.onclose = (event) => {
      byId("link").classList.remove("on");
      if (over) return;
      if (event.reason === "ended") return showEnded();
      if (event.reason === "disconnected") return showDisconnected();
      // The phone may have been disconnected meanwhile: the state says so before the next try.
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
      const answer = await fetch("/command", {
        method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body),
      });
      if (answer.status === 403) return fetchState().catch(() => {});
      if (answer.status === 409) return say("A message is waiting on the teacher's screen: answer it there first.");
      if (answer.status === 429) return say("Slow down a little, then tap again.");
      if (!answer.ok) return say("Orvane could not do that (" + answer.status + ").");
      // The same fault again leaves the lesson as it was: its notice stays in sight.
      if (state) say(state.notice);
    } catch (e) {
      say("Orvane does not answer: the lesson may have ended on the computer, or this phone has left " +
        "the classroom's network.");
      connect();
    }
  }

  // Re-start goes back to the first entry: it asks for a second tap, so a slip does not.
  function disarmRestart() {
    clearTimeout(restartArmed);
    restartArmed = null;
    const button = byId("restart");
    button.textContent = "Re-start";
    button.classList.remove("confirm");
  }

  byId("restart").addEventListener("click", () => {
    if (restartArmed) {
      disarmRestart();
      return send("restart");
    }
    const button = byId("restart");
    button.textContent = "Re-start?";
    button.classList.add("confirm");
    say("Tap Re-start again to go back to the first entry.");
    restartArmed = setTimeout(() => { disarmRestart(); say(""); }, 4000);
  });
  byId("next").addEventListener("click", () => send("next"));
  byId("back").addEventListener("click", () => send("back"));
  byId("replay").addEventListener("click", () => send("replay"));
  byId("blackout").addEventListener("click", () => send("blackout"));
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
    if (document.visibilityState === "visible" && !over) { fetchState().catch(() => {}); connect(); }
  });

  fetchState().catch(() => say("Orvane does not answer: is this phone on the classroom's network?"));
  connect();
})();
