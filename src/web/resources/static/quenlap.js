// Quenlap live pages: one race followed over its WebSocket, caught up from the snapshot after
// every reconnection, with its clock running on between messages.
"use strict";

const Quenlap = (() => {
  // static/texts.js, loaded before this script, holds the pages' texts in the viewer's language;
  // without it the pages speak Spanish, their own language.
  const texts = typeof QuenlapTexts === "object" && QuenlapTexts ? QuenlapTexts : {};
  // The pages' root, where this script's folder is: the viewer's own root, or wherever a copy of
  // the pages sits on another host.
  const root = new URL("../", document.currentScript.src).href;

  // A page's text in the viewer's language, its %1, %2... filled in order.
  const t = (text, ...values) => {
    const translated = (texts.texts && texts.texts[text]) || text;
    return translated.replace(/%(\d)/g, (all, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : all));
  };

  // The texts written in a page's HTML, before the page fills in anything of a race.
  const translatePage = () => {
    if (texts.lang) document.documentElement.lang = texts.lang;
    document.title = t(document.title);
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, (node) =>
      (["SCRIPT", "STYLE"].includes(node.parentNode.nodeName) ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT));
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.nodeValue.trim();
      if (text) node.nodeValue = t(text);
    }
  };

  const raceId = () => {
    const m = location.pathname.match(/\/race\/(\d+)(\/|$)/);
    // Pages served as static files name their race in the address (?race=ID).
    return m ? Number(m[1]) : Number(new URLSearchParams(location.search).get("race")) || 0;
  };

  const options = () => new URLSearchParams(location.search);

  // "04:07.3" under an hour (tenths cut), else "hh:mm:ss"; a countdown that ran out counts up.
  const clockText = (duration, elapsed) => {
    let c = duration - elapsed;
    if (c < 0) c = elapsed;
    const two = (n) => String(Math.floor(n)).padStart(2, "0");
    if (c < 3600) {
      const tenths = Math.floor(c * 10 + 1e-6) % 10;
      return `${two(c / 60)}:${two(c % 60)}.${tenths}`;
    }
    return `${two((c / 3600) % 24)}:${two((c / 60) % 60)}:${two(c % 60)}`;
  };

  // A size in points as pixels at 96 dots per inch, rounded as the viewer's fonts are.
  const pixels = (points) => Math.max(1, Math.floor((points * 96 + 36) / 72));

  const lapTime = (seconds) => {
    if (!seconds || seconds <= 0) return "";
    const m = Math.floor(seconds / 60);
    const s = (seconds - m * 60).toFixed(3).padStart(6, "0");
    return m > 0 ? `${m}:${s}` : (seconds).toFixed(3);
  };

  class Race {
    constructor(onChange) {
      this.id = raceId();
      this.onChange = onChange;
      this.race = null;
      this.laps = [];
      this.competitors = [];
      this.state = "reconnecting";
      this.clock = { text: "", running: false, elapsed: 0, duration: 0 };
      this.clockAt = performance.now();
      this.lastLap = null;
      this.pause = 500;
      this.closed = false;
      this.connect();
      setInterval(() => this.onChange(this, "tick"), 100);
    }

    clockNow() {
      if (!this.clock.running) return this.clock.text;
      const elapsed = this.clock.elapsed + (performance.now() - this.clockAt) / 1000;
      return clockText(this.clock.duration, elapsed);
    }

    connect() {
      const scheme = location.protocol === "https:" ? "wss:" : "ws:";
      const socket = new WebSocket(`${scheme}//${location.host}/api/race/${this.id}/live`);
      this.socket = socket;
      socket.onopen = () => { this.pause = 500; };
      socket.onmessage = (m) => this.receive(JSON.parse(m.data));
      socket.onclose = (e) => {
        if (e.reason === "finished") {
          this.state = "finished";
          this.clock.running = false;
          this.closed = true;
          this.onChange(this, "state");
          return;
        }
        this.state = "reconnecting";
        this.onChange(this, "state");
        // Growing pauses, so a viewer that is away is not hammered by every page.
        setTimeout(() => this.connect(), this.pause);
        this.pause = Math.min(this.pause * 2, 10000);
      };
    }

    setClock(m) {
      if (m.clock) {
        this.clock = m.clock;
        this.clockAt = performance.now();
      }
      if (m.state) this.state = m.state;
    }

    byNumber(n) {
      return this.competitors.find((c) => c.numero === n);
    }

    receive(m) {
      this.setClock(m);
      switch (m.event) {
        case "estado":
          this.race = m.race;
          this.laps = m.race.laps;
          this.competitors = m.race.competitors;
          this.setClock(m.race);
          this.lastLap = this.laps.length ? this.laps[this.laps.length - 1] : null;
          break;
        case "vuelta":
          if (m.index < this.laps.length) return; // already had it
          if (m.index > this.laps.length) { this.socket.close(); return; } // missed some: catch up
          this.laps.push(m.lap);
          this.lastLap = m.lap;
          if (m.competitor) {
            const i = this.competitors.findIndex((c) => c.numero === m.competitor.numero);
            if (i >= 0) this.competitors[i] = m.competitor;
            else this.competitors.push(m.competitor);
          }
          if (m.standings) {
            for (const s of m.standings) {
              const c = this.byNumber(s.numero);
              if (c) Object.assign(c, s);
            }
            const order = new Map(m.standings.map((s, i) => [s.numero, i]));
            this.competitors.sort((a, b) => (order.get(a.numero) ?? 1e9) - (order.get(b.numero) ?? 1e9));
          }
          break;
        case "inicio":
        case "finCoche":
          if (m.competitors) this.competitors = m.competitors;
          if (m.carrera !== undefined && this.race) this.race.carrera = m.carrera;
          break;
        default:
          break;
      }
      this.onChange(this, m.event);
    }

    // The race's name; a race read from a file has none of its own, and its file tells which.
    name() {
      return this.race ? this.race.carrera || (this.race.file || "").replace(/\.[^.]*$/, "") : "";
    }

    best() {
      let best = null;
      for (const c of this.competitors)
        if (c.mejorVuelta > 0 && (!best || c.mejorVuelta < best.mejorVuelta)) best = c;
      return best;
    }
  }

  const stateNames = {
    waiting: t("En espera"), running: t("En marcha"), paused: t("Pausa"),
    finished: t("Terminada"), reconnecting: t("Reconectando"),
  };

  const el = (tag, cls, text) => {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  };

  // Every page loads this script at the end of its body, its own texts all read.
  translatePage();

  return { Race, clockText, lapTime, pixels, options, stateNames, el, raceId, t, root };
})();
