// The page's side of the game, run before main (and, harmlessly, in the sound and loading threads'
// workers, which have no page and skip it).
if (typeof document !== 'undefined') {
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function mountPreferences() {
    // The player's files live in IndexedDB: mounted and read before main runs, written through after
    // every change the game makes (engine/sys/web calls Module.filesChanged; several in one go are one write).
    FS.mkdir('/persistent');
    FS.mount(IDBFS, {}, '/persistent');
    addRunDependency('persistent');
    FS.syncfs(true, function (err) {
      if (err) console.warn('dreadhouse: preferences not read from the browser store:', err);
      removeRunDependency('persistent');
    });
    var writing = false, again = false, queued = false, failures = 0;
    function write() {
      if (writing) { again = true; return; }
      writing = true;
      FS.syncfs(false, function (err) {
        writing = false;
        // A file replaced while the store was being written (a temporary file renamed by the loading
        // thread) fails that write: it is written again a moment later.
        if (err && ++failures <= 5) { setTimeout(write, 50); return; }
        if (err) console.warn('dreadhouse: preferences not saved in the browser store:', err);
        else failures = 0;
        if (again) { again = false; write(); }
      });
    }
    Module.filesChanged = function () {
      if (queued) return;
      queued = true;
      setTimeout(function () { queued = false; write(); }, 0);
    };
  });

  // Browsers start sound only after a gesture they count as one: touchstart is not, a lifted finger,
  // a click or a key is.
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () {
      if (typeof AL === 'undefined' || !AL.contexts) return;
      for (var id in AL.contexts) {
        var ctx = AL.contexts[id];
        if (ctx && ctx.audioCtx && ctx.audioCtx.state === 'suspended') ctx.audioCtx.resume();
      }
    }, true);
  });

  // The first tap asks for the whole screen in landscape, where the browser allows it.
  window.addEventListener('touchend', function () {
    var root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  }, { once: true, capture: true });

  Module.firstFrame = function () {
    Module.firstFrameAt = performance.now();
    document.body.classList.add('playing');
    // The offline copy once the game shows: on a first visit its worker fetches every file again, which
    // would otherwise compete with the page's own fetches.
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('dreadhouse: no offline copy:', e); });
    }
  };
  // The game ended (quit), did not load, or found no WebGL 2: the page says so instead of a frozen canvas.
  Module.gameOver = function (why) {
    document.body.classList.remove('playing');
    document.body.classList.add('over', 'over-' + why);
  };

  // The browser tests' inspection calls, only when the page's address asks for them.
  if (/[?&]inspect\b/.test(location.search)) {
    Module.dreadhouse = {
      state: function () { return JSON.parse(UTF8ToString(Module._dh_inspect_state())); },
      object: function (path) { return JSON.parse(Module.ccall('dh_inspect_object', 'string', ['string'], [path])); },
      thing: function (tag) { return JSON.parse(Module.ccall('dh_inspect_thing', 'string', ['string'], [tag])); },
    };
  }
}
