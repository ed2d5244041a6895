// Runs before the game: the content is preloaded at /content, and the data folder (/data, the
// store's SQLite files) lives in IndexedDB, read back before main() so progress survives a reload.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.TOLVARY_CONTENT = '/content';
  ENV.XDG_DATA_HOME = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tolvary-store');
  FS.syncfs(true, function (err) {
    if (err) console.warn('tolvary: the saved progress could not be read', err);
    Module.tolvaryStoreLoaded = true;
    removeRunDependency('tolvary-store');
  });
  // One copy to IndexedDB at a time; a request during a copy makes one more after it.
  var copying = false, again = false;
  Module.tolvaryStoreSyncs = 0;
  Module.tolvarySyncStore = function () {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.warn('tolvary: progress could not be kept', err);
      else Module.tolvaryStoreSyncs++;
      if (again) { again = false; Module.tolvarySyncStore(); }
    });
  };
  var hidden = function () { if (Module._tolvary_page_hidden) Module._tolvary_page_hidden(); };
  addEventListener('pagehide', hidden);
  document.addEventListener('visibilitychange', function () { if (document.hidden) hidden(); });
});
