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
  const waiting = new Map(); // topic -> callbacks waiting for its first payload
  const sockets = new Set(); // live sockets the page holds open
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
      return {topic: raceTopic(match[1], 'state'), laps: Boolean(match[2])};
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
  client.on('connect', function () {
    pauseMs = FirstPauseMs;
    client.options.reconnectPeriod = pauseMs;
    const topics = [prefix + '/races'];
    if (race) {
      topics.push(raceTopic(race, 'state'), raceTopic(race, 'laps'));
    }
    client.subscribe(topics, {qos: 1});
  });
  // A lost broker: the page's sockets close, so the page reconnects and catches up from the state
  // the broker holds, as it does with the viewer.
  client.on('close', function () {
    pauseMs = Math.min(pauseMs * 2, LongestPauseMs);
    client.options.reconnectPeriod = pauseMs;
    latest.clear();
    for (const socket of Array.from(sockets)) {
      socket.lost();
    }
  });
  client.on('message', function (topic, payload) {
    const text = new TextDecoder().decode(payload);
    latest.set(topic, text);
    const callbacks = waiting.get(topic) || [];
    waiting.delete(topic);
    callbacks.forEach(function (callback) {
      callback(text);
    });
    for (const socket of Array.from(sockets)) {
      socket.heard(topic, text);
    }
  });

  function whenHeard(topic) {
    if (latest.has(topic)) {
      return Promise.resolve(latest.get(topic));
    }
    return new Promise(function (resolve) {
      const callbacks = waiting.get(topic) || [];
      callbacks.push(resolve);
      waiting.set(topic, callbacks);
    });
  }

  function lapCount(stateText) {
    try {
      const laps = JSON.parse(stateText).laps;
      return Array.isArray(laps) ? laps.length : null;
    } catch (e) {
      return null;
    }
  }

  const viewerFetch = window.fetch.bind(window);
  window.fetch = function (resource, options) {
    const url = typeof resource === 'string' ? resource : resource.url;
    const wanted = apiTopic(url);
    if (!wanted) {
      return viewerFetch(resource, options);
    }
    return whenHeard(wanted.topic).then(function (text) {
      if (wanted.laps) {
        const since = Number(new URL(url, window.location.href).searchParams.get('since')) || 0;
        text = JSON.stringify((JSON.parse(text).laps || []).slice(since));
      }
      return new Response(text, {status: 200, headers: {'Content-Type': 'application/json'}});
    });
  };

  // The live socket of one race: every lap published to the race's laps topic, as the viewer's
  // socket would send it. A state that counts laps this page never heard (it joined between the
  // state and the laps, or missed some) closes the socket, so the page catches up from it.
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
      this.counted = null;
      const stateTopic = raceTopic(this.race, 'state');
      const self = this;
      whenHeard(stateTopic).then(function (text) {
        if (self.readyState !== BrokerSocket.CONNECTING) {
          return;
        }
        self.counted = lapCount(text);
        sockets.add(self);
        self.readyState = BrokerSocket.OPEN;
        self.dispatch('open', new Event('open'));
      });
    }

    heard(topic, text) {
      if (topic === raceTopic(this.race, 'laps')) {
        if (this.counted !== null) {
          this.counted += 1;
        }
        this.dispatch('message', new MessageEvent('message', {data: text}));
      } else if (topic === raceTopic(this.race, 'state')) {
        const laps = lapCount(text);
        if (laps !== null && this.counted !== null && laps !== this.counted) {
          this.lost();
        }
      }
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
