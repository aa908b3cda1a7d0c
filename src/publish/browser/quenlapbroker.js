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
  const followed = new Map(); // state topic -> sockets that follow it while catching up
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

  // Pages opened from files have no host, so the address is read as written.
  function liveRace(url) {
    const match = String(url).match(/(?:^|\/)api\/race\/(\d+)\/live(?:[?#]|$)/);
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
    const topics = [prefix + '/races', prefix + '/viewer'];
    if (race) {
      topics.push(raceTopic(race, 'laps'), raceTopic(race, 'events'));
    }
    client.subscribe(topics, {qos: 1});
    for (const topic of new Set([...waiting.keys(), ...followed.keys()])) {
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
  // A viewer that has gone times nothing any more: its races are shown reconnecting until it is
  // back, and then read again.
  let viewerOnline = true;
  function viewerSaid(text) {
    const online = text !== 'offline';
    if (online === viewerOnline) {
      return;
    }
    viewerOnline = online;
    for (const socket of Array.from(sockets)) {
      if (online) {
        socket.lost();
      } else {
        socket.send_(JSON.stringify({event: 'disconnect', state: 'reconnecting'}));
      }
    }
  }

  client.on('message', function (topic, payload) {
    const text = new TextDecoder().decode(payload);
    if (topic === prefix + '/viewer') {
      viewerSaid(text);
      return;
    }
    latest.set(topic, text);
    const callbacks = waiting.get(topic) || [];
    waiting.delete(topic);
    if (callbacks.length && topic.endsWith('/state') && !followed.get(topic)) {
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

  // Every state of the topic from now on, until forgotten.
  function follow(topic, on) {
    const count = (followed.get(topic) || 0) + (on ? 1 : -1);
    if (count > 0) {
      followed.set(topic, count);
      if (count === 1 && client.connected) {
        client.subscribe(topic, {qos: 1});
      }
    } else {
      followed.delete(topic);
      if (!waiting.has(topic) && client.connected) {
        client.unsubscribe(topic);
      }
    }
  }

  function current(topic) {
    return latest.has(topic) ? Promise.resolve(latest.get(topic)) : nextOn(topic);
  }

  function parsed(text) {
    try {
      return JSON.parse(text);
    } catch (e) {
      return null;
    }
  }

  // How many laps a race's state holds: the index the next lap will have.
  function lapsHeld(state) {
    return state && Array.isArray(state.laps) ? state.laps.length : 0;
  }

  // The first message the viewer's socket sends: the race as it stands.
  function stateMessage(state) {
    return JSON.stringify(
        {event: 'estado', carrera: state.carrera, state: state.state, clock: state.clock, race: state});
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

  // The live socket of one race, as the viewer's: the race's state first, then every message
  // published to the race's laps and events topics. A lap the state already holds is not sent
  // again; when a lap was missed (the page joined between a lap and its state, or the broker
  // was away), the socket reads the race's state again and goes on from it.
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
      this.nextLap = 0;
      this.behind = null; // laps held back while the state is read again
      const self = this;
      nextOn(raceTopic(this.race, 'state')).then(function (text) {
        if (self.readyState !== BrokerSocket.CONNECTING) {
          return;
        }
        sockets.add(self);
        self.readyState = BrokerSocket.OPEN;
        self.dispatch('open', new Event('open'));
        self.restart(parsed(text) || {});
        if (!viewerOnline) {
          self.send_(JSON.stringify({event: 'disconnect', state: 'reconnecting'}));
        }
        const laps = raceTopic(self.race, 'laps');
        for (const held of heardSinceState.get(self.race) || []) {
          self.heard(laps, held);
        }
      });
    }

    restart(state) {
      this.nextLap = lapsHeld(state);
      this.send_(stateMessage(state));
    }

    heard(topic, text) {
      if (this.readyState !== BrokerSocket.OPEN) {
        return;
      }
      if (topic === raceTopic(this.race, 'events')) {
        const message = parsed(text) || {};
        if (message.event === 'estado' && message.race) {
          this.nextLap = lapsHeld(message.race);
        }
        this.send_(text);
      } else if (topic === raceTopic(this.race, 'laps')) {
        this.lap(text);
      } else if (topic === raceTopic(this.race, 'state') && this.behind) {
        this.caughtUp(parsed(text) || {});
      }
    }

    lap(text) {
      const index = (parsed(text) || {}).index;
      if (this.behind) {
        this.behind.push(text);
        return;
      }
      if (typeof index !== 'number' || index === this.nextLap) {
        this.nextLap += 1;
        this.send_(text);
      } else if (index > this.nextLap) {
        this.behind = [text];
        follow(raceTopic(this.race, 'state'), true);
      }
    }

    // A state that holds the laps missed: the page starts again from it, then hears the laps held
    // back that it does not hold.
    caughtUp(state) {
      const first = (parsed(this.behind[0]) || {}).index;
      if (lapsHeld(state) < first) {
        return;
      }
      const held = this.behind;
      this.behind = null;
      follow(raceTopic(this.race, 'state'), false);
      this.restart(state);
      for (const text of held) {
        const index = (parsed(text) || {}).index;
        if (index >= this.nextLap) {
          this.lap(text);
        }
      }
    }

    send_(text) {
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
      if (this.behind) {
        this.behind = null;
        follow(raceTopic(this.race, 'state'), false);
      }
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

  // The list of races links to the pages' addresses on the viewer ("/race/N/scoreboard"); here
  // every page is a file beside this one that takes its race from the address.
  function staticLink(anchor) {
    const match = (anchor.getAttribute('href') || '').match(/^\/race\/(\d+)\/([a-z]*)$/);
    if (!match) {
      return;
    }
    const target = new URL((match[2] || 'carrera') + '.html', window.location.href);
    target.search = '';
    target.searchParams.set('broker', brokerUrl);
    target.searchParams.set('prefix', prefix);
    target.searchParams.set('race', match[1]);
    anchor.setAttribute('href', target.href);
  }
  new MutationObserver(function (changes) {
    for (const change of changes) {
      for (const node of change.addedNodes) {
        if (node.nodeType !== Node.ELEMENT_NODE) {
          continue;
        }
        if (node.matches('a[href]')) {
          staticLink(node);
        }
        node.querySelectorAll('a[href]').forEach(staticLink);
      }
    }
  }).observe(document.documentElement, {childList: true, subtree: true});

  const ViewerSocket = window.WebSocket;
  window.WebSocket = function (url, protocols) {
    return liveRace(url) !== null ? new BrokerSocket(url) : new ViewerSocket(url, protocols);
  };
  Object.assign(window.WebSocket, {CONNECTING: 0, OPEN: 1, CLOSING: 2, CLOSED: 3});
})();
