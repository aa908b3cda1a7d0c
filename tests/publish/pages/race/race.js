// A page shaped as the viewer's own: the live socket's first message is the race as it stands,
// then one message per lap; a lost socket is opened again.
window.addEventListener('load', function () {
  const race = window.quenlapBroker ? window.quenlapBroker.race : '1';
  const out = document.getElementById('standings');
  let state = null;
  let laps = [];
  function show() {
    const names = (state.competitors || []).map(function (c) { return c.nombre; });
    out.textContent = 'state ' + state.state + '\n' + names.join('\n') + '\nlaps ' +
        laps.map(function (l) { return l.numero + '/' + l.vuelta; }).join(' ');
  }
  function follow() {
    const socket = new WebSocket('ws://viewer.invalid/api/race/' + race + '/live');
    socket.onmessage = function (e) {
      const message = JSON.parse(e.data);
      if (message.event === 'estado') {
        state = message.race;
        laps = (state.laps || []).slice();
      } else if (message.event === 'vuelta') {
        laps.push(message.lap);
      }
      show();
    };
    socket.onclose = function () { setTimeout(follow, 200); };
  }
  follow();
});
