// A page shaped as the viewer's own: its race's state from the API, then the live socket's laps;
// a lost socket is reopened after a snapshot read again.
window.addEventListener('load', function () {
  const race = window.quenlapBroker ? window.quenlapBroker.race : '1';
  const out = document.getElementById('standings');
  let state = null;
  let laps = [];
  function show() {
    const names = (state.competitors || []).map(function (c) { return c.nombre; });
    out.textContent = 'state ' + state.estado + '\n' + names.join('\n') + '\nlaps ' +
        laps.map(function (l) { return l.numero + '/' + l.vuelta; }).join(' ');
  }
  function follow() {
    fetch('/api/race/' + race).then(function (r) { return r.json(); }).then(function (s) {
      state = s;
      laps = (s.laps || []).slice();
      show();
      const socket = new WebSocket('ws://viewer.invalid/api/race/' + race + '/live');
      socket.onmessage = function (e) { laps.push(JSON.parse(e.data)); show(); };
      socket.onclose = function () { setTimeout(follow, 200); };
    });
  }
  follow();
});
