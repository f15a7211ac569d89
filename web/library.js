// The web build's replacements in Emscripten's own JavaScript library.
mergeInto(LibraryManager.library, {
  // A file's sync returns at once: the store's folder is pushed to IndexedDB after each commit
  // (engine::host::dataWritten), so that no frame ever waits for the browser's storage.
  fd_sync: function(fd) {
    return 0;
  },
});
