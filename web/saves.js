// The game's saves in the browser: its data folder (XDG_DATA_HOME, where the desktop keeps
// its save.db too) is an Emscripten file system persisted in IndexedDB. It is read before
// the game starts; after each commit of the store the game calls Module.nitroPersist,
// which writes the folder back (one write at a time, the latest changes following). When
// the page is hidden or closed, the store commits at once and the folder is written.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/saves';
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('nitro-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('nitrorider: the browser storage could not be read (' + err + '); starting afresh');
    removeRunDependency('nitro-saves');
  });
});

Module.nitroPersist = (function () {
  var writing = false, again = false;
  function write() {
    writing = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('nitrorider: saving to the browser storage failed (' + err + ')');
      writing = false;
      if (again) { again = false; write(); }
    });
  }
  return function () { if (writing) again = true; else write(); };
})();

(function () {
  function commitNow() { if (Module._nitroFlushSaves && Module.calledRun) Module._nitroFlushSaves(); }
  window.addEventListener('pagehide', commitNow);
  document.addEventListener('visibilitychange', function () { if (document.hidden) commitNow(); });
})();
