// The page around the game: checks for WebGL 2, turns the address's options into the game's
// command line, shows the download, keeps the saved files in IndexedDB, goes full screen and
// landscape and wakes the sound at the first touch, and installs the offline cache.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar div');
  const message = document.getElementById('message');
  // The game's log stays off the console unless the address asks for it (?log); the last lines
  // are kept for whoever looks (window.callejonLog).
  const logToConsole = params.has('log');
  const lines = (window.callejonLog = []);
  const note = (text, level) => {
    lines.push(text);
    if (lines.length > 500) lines.shift();
    if (logToConsole) console[level](text);
  };

  function fail(text) {
    loading.classList.remove('hidden');
    document.getElementById('bar').classList.add('hidden');
    message.textContent = text;
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    fail('Este navegador no puede mostrar Callejón: le falta WebGL 2. ' +
         'Prueba con un Chrome, Firefox, Edge o Safari recientes, o activa la aceleración gráfica.');
    return;
  }

  // ?scene=Nivel01&quality=2&seed=7&autoplay&overlay — only these, each checked here and again
  // by the game's own option reader.
  const args = [];
  const scene = params.get('scene');
  if (scene !== null) {
    if (/^[A-Za-z0-9_]{1,64}$/.test(scene)) args.push('--scene', scene);
    else note('page: ignoring scene=' + scene + ': a scene name is letters, digits and _', 'warn');
  }
  const quality = params.get('quality');
  if (quality !== null) {
    if (/^[0-5]$/.test(quality)) args.push('--quality', quality);
    else note('page: ignoring quality=' + quality + ': a level from 0 to 5', 'warn');
  }
  const seed = params.get('seed');
  if (seed !== null) {
    if (/^[0-9]{1,20}$/.test(seed)) args.push('--seed', seed);
    else note('page: ignoring seed=' + seed + ': a whole number', 'warn');
  }
  if (params.has('autoplay')) args.push('--autoplay');
  if (params.has('overlay')) args.push('--overlay');

  // Saved files: SDL keeps them under /libsdl; IndexedDB holds them between visits. Loaded
  // before the game starts; written through after each store (the game asks), one write at a time.
  let syncing = false, again = false;
  window.callejonSaves = 0;  // writes finished, for whoever waits on one
  function syncSaves() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) note('page: the saved files could not be written to IndexedDB: ' + err, 'error');
      else window.callejonSaves++;
      if (again) { again = false; syncSaves(); }
    });
  }
  function mountSaves() {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('saves');
    FS.syncfs(true, (err) => {
      if (err) note('page: no saved files from IndexedDB: ' + err, 'error');
      removeRunDependency('saves');
    });
  }

  // The window opens at the page's size; later resizes and turns reach the game through SDL.
  function startSize() {
    ENV.CALLEJON_WINDOW = Math.max(160, Math.round(innerWidth)) + 'x' + Math.max(160, Math.round(innerHeight));
  }

  window.Module = {
    canvas,
    arguments: args,
    print: (text) => note(text, 'log'),
    printErr: (text) => note(text, 'warn'),
    preRun: [mountSaves, startSize],
    syncSaves,
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
    },
    firstFrameDrawn() {
      window.callejonFirstFrame = performance.now();
      loading.classList.add('hidden');
    },
    onAbort(what) {
      fail('Callejón se ha detenido (' + what + '). Recarga la página para volver a empezar.');
    },
  };

  // The first touch (or click) may do what browsers allow only then: sound, full screen, and a
  // landscape lock on phones (?fullscreen=0 keeps the page as it is).
  let woken = false;
  function wake(e) {
    if (woken) return;
    woken = true;
    const audio = window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    const phone = e.type === 'touchend' || matchMedia('(pointer: coarse)').matches;
    if (phone && params.get('fullscreen') !== '0' && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock('landscape') : null)
        .catch(() => {});
    }
  }
  addEventListener('touchend', wake, { capture: true });
  addEventListener('mouseup', wake, { capture: true });
  addEventListener('keyup', wake, { capture: true });

  if ('serviceWorker' in navigator && params.get('offline') !== '0') {
    navigator.serviceWorker.register('sw.js').catch((err) => note('page: no offline cache: ' + err, 'warn'));
  }

  const script = document.createElement('script');
  script.src = 'callejon.js';
  script.onerror = () => fail('No se pudo descargar el juego. Comprueba la conexión y recarga.');
  document.body.appendChild(script);
})();
