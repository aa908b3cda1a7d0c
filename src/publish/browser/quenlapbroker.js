// The pages' transport through an MQTT broker. Loaded before a page's own script, after the MQTT
// client (mqtt.min.js): when the page's address carries ?broker=URL (with &prefix=PREFIX and
// &race=ID), the page's requests to the viewer's API and its live socket are answered from what
// the viewer publishes to the broker, so the same page works from any static web host. Without
// ?broker= it does nothing and the page talks to the viewer as always.
(function () {
  'use strict';

  const query = new URLSearchParams(window.location.search);
  const brokerUrl = query.get('broker');
  if (!brokerUrl || typeof mqtt === 'undefined') {
    return;
  }
  const prefix = query.get('prefix') || 'quenlap';
  const race = query.get('race') || '';
  window.quenlapBroker = {broker: brokerUrl, prefix: prefix, race: race};

  const FirstPauseMs = 1000;
  const LongestPauseMs = 30000;

  const latest = new Map(); // topic -> the last payload received on it, as text
  const waiting = new Map(); // topic -> callbacks waiting for its next payload
  const heardSinceState = new Map(); // race -> laps heard since its state was read
  const sockets = new Set(); // live sockets the page holds open
  const MaxHeldLaps = 1000;
  let pauseMs = FirstPauseMs;

  function raceTopic(id, what) {
    return prefix + '/race/' + id + '/' + what;
  }

  // What the page asks of the viewer's API, as the topic that carries it.
  function apiTopic(url) {
    const path = new URL(url, window.location.href).pathname;
    let match = path.match(/\/api\/races$/);
    if (match) {
      return {topic: prefix + '/races'};
    }
    match = path.match(/\/api\/race\/(\d+)(\/laps)?$/);
    if (match) {
      return {topic: raceTopic(match[1], 'state'), race: match[1], laps: Boolean(match[2])};
    }
    return null;
  }

  function liveRace(url) {
    const match = new URL(url, window.location.href).pathname.match(/\/api\/race\/(\d+)\/live$/);
    return match ? match[1] : null;
  }

  const client = mqtt.connect(brokerUrl, {
    reconnectPeriod: pauseMs,
    connectTimeout: 10000,
    clean: true,
  });
  // A race's state is large and changes with every lap: it is read when the page asks for it
  // (subscribing again hands over the retained one) and not followed; laps are followed.
  client.on('connect', function () {
    pauseMs = FirstPauseMs;
    client.options.reconnectPeriod = pauseMs;
    const topics = [prefix + '/races'];
    if (race) {
      topics.push(raceTopic(race, 'laps'));
    }
    client.subscribe(topics, {qos: 1});
    for (const topic of waiting.keys()) {
      client.subscribe(topic, {qos: 1});
    }
  });
  // A lost broker: the page's sockets close, so the page reconnects and catches up from the state
  // the broker holds, as it does with the viewer.
  client.on('close', function () {
    pauseMs = Math.min(pauseMs * 2, LongestPauseMs);
    client.options.reconnectPeriod = pauseMs;
    for (const socket of Array.from(sockets)) {
      socket.lost();
    }
  });
  client.on('message', function (topic, payload) {
    const text = new TextDecoder().decode(payload);
    latest.set(topic, text);
    const callbacks = waiting.get(topic) || [];
    waiting.delete(topic);
    if (callbacks.length && topic.endsWith('/state')) {
      client.unsubscribe(topic);
    }
    callbacks.forEach(function (callback) {
      callback(text);
    });
    const lapsOf = topic.match(/\/race\/(\d+)\/laps$/);
    if (lapsOf && heardSinceState.has(lapsOf[1])) {
      const held = heardSinceState.get(lapsOf[1]);
      held.push(text);
      held.splice(0, Math.max(0, held.length - MaxHeldLaps));
    }
    for (const socket of Array.from(sockets)) {
      socket.heard(topic, text);
    }
  });

  function nextOn(topic) {
    return new Promise(function (resolve) {
      const callbacks = waiting.get(topic) || [];
      callbacks.push(resolve);
      waiting.set(topic, callbacks);
      if (callbacks.length === 1 && client.connected) {
        client.subscribe(topic, {qos: 1});
      }
    });
  }

  function current(topic) {
    return latest.has(topic) ? Promise.resolve(latest.get(topic)) : nextOn(topic);
  }

  // A lap's competitor and its lap number, wherever the lap's object keeps them.
  function lapOf(value) {
    if (!value || typeof value !== 'object') {
      return null;
    }
    if (typeof value.numero === 'number' && typeof value.vuelta === 'number') {
      return {numero: value.numero, vuelta: value.vuelta};
    }
    for (const key of Object.keys(value)) {
      if (value[key] && typeof value[key] === 'object' && !Array.isArray(value[key])) {
        const inner = lapOf(value[key]);
        if (inner) {
          return inner;
        }
      }
    }
    return null;
  }

  function parsed(text) {
    try {
      return JSON.parse(text);
    } catch (e) {
      return null;
    }
  }

  // Each competitor's last lap number in a race's state.
  function lapsKnown(stateText) {
    const state = parsed(stateText) || {};
    const known = new Map();
    for (const competitor of state.competitors || []) {
      if (typeof competitor.numero === 'number' && typeof competitor.vueltas === 'number') {
        known.set(competitor.numero, competitor.vueltas);
      }
    }
    for (const lap of state.laps || []) {
      const found = lapOf(lap);
      if (found) {
        known.set(found.numero, Math.max(known.get(found.numero) || 0, found.vuelta));
      }
    }
    return known;
  }

  const viewerFetch = window.fetch.bind(window);
  window.fetch = function (resource, options) {
    const url = typeof resource === 'string' ? resource : resource.url;
    const wanted = apiTopic(url);
    if (!wanted) {
      return viewerFetch(resource, options);
    }
    const reading = wanted.race ? nextOn(wanted.topic) : current(wanted.topic);
    return reading.then(function (text) {
      if (wanted.race) {
        heardSinceState.set(wanted.race, []);
      }
      if (wanted.laps) {
        const since = Number(new URL(url, window.location.href).searchParams.get('since')) || 0;
        text = JSON.stringify(((parsed(text) || {}).laps || []).slice(since));
      }
      return new Response(text, {status: 200, headers: {'Content-Type': 'application/json'}});
    });
  };

  // The live socket of one race: every lap published to the race's laps topic, as the viewer's
  // socket would send it, from the state the page read last on. A lap that state already holds
  // is not sent again; a lap that skips one (the page missed it) closes the socket, so the page
  // catches up from a new state, as after any lost connection.
  class BrokerSocket extends EventTarget {
    constructor(url) {
      super();
      this.url = url;
      this.race = liveRace(url);
      this.readyState = BrokerSocket.CONNECTING;
      this.onopen = null;
      this.onmessage = null;
      this.onclose = null;
      this.onerror = null;
      this.known = new Map();
      const self = this;
      current(raceTopic(this.race, 'state')).then(function (text) {
        if (self.readyState !== BrokerSocket.CONNECTING) {
          return;
        }
        self.known = lapsKnown(text);
        sockets.add(self);
        self.readyState = BrokerSocket.OPEN;
        self.dispatch('open', new Event('open'));
        const laps = raceTopic(self.race, 'laps');
        for (const held of heardSinceState.get(self.race) || []) {
          self.heard(laps, held);
        }
      });
    }

    heard(topic, text) {
      if (topic !== raceTopic(this.race, 'laps') || this.readyState !== BrokerSocket.OPEN) {
        return;
      }
      const lap = lapOf(parsed(text));
      if (lap) {
        const last = this.known.get(lap.numero) || 0;
        if (lap.vuelta <= last && !(lap.vuelta === 1 && last > 1)) {
          return;
        }
        // A lap skipped, or the race started over: the page reads the race again.
        if (lap.vuelta > last + 1 || lap.vuelta <= last) {
          this.lost();
          return;
        }
        this.known.set(lap.numero, lap.vuelta);
      }
      this.dispatch('message', new MessageEvent('message', {data: text}));
    }

    lost() {
      this.finish(1006);
    }

    send() {}

    close(code) {
      this.finish(code || 1000);
    }

    finish(code) {
      if (this.readyState === BrokerSocket.CLOSED) {
        return;
      }
      sockets.delete(this);
      this.readyState = BrokerSocket.CLOSED;
      this.dispatch('close', new CloseEvent('close', {code: code, wasClean: code === 1000}));
    }

    dispatch(type, event) {
      this.dispatchEvent(event);
      const handler = this['on' + type];
      if (typeof handler === 'function') {
        handler.call(this, event);
      }
    }
  }
  BrokerSocket.CONNECTING = 0;
  BrokerSocket.OPEN = 1;
  BrokerSocket.CLOSING = 2;
  BrokerSocket.CLOSED = 3;

  const ViewerSocket = window.WebSocket;
  window.WebSocket = function (url, protocols) {
    return liveRace(url) !== null ? new BrokerSocket(url) : new ViewerSocket(url, protocols);
  };
  Object.assign(window.WebSocket, {CONNECTING: 0, OPEN: 1, CLOSING: 2, CLOSED: 3});
})();
