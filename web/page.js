// The page around the game: loading, sound unlock, the phone's keyboard, saving when hidden,
// the offline copy. The game itself is sixdice.js.
"use strict";
(() => {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const fill = document.getElementById("fill");
  const status = document.getElementById("status");
  const keys = document.getElementById("keys");

  // The game's options from the address, for tests and links: ?seed=5&scene=playscene.
  const allowed = ["seed", "scene", "now", "ads-delay", "ads-fill", "debug"];
  const args = [];
  for (const [name, value] of new URLSearchParams(location.search)) {
    if (!allowed.includes(name)) continue;
    args.push("--" + name);
    if (name !== "debug") args.push(value);
  }

  window.Module = {
    canvas,
    arguments: args,
    // "Downloading data... (loaded/total)" while the files arrive.
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) fill.style.width = Math.round((90 * Number(m[1])) / Math.max(1, Number(m[2]))) + "%";
      if (text) status.textContent = text.startsWith("Downloading") ? "Loading…" : text;
    },
    // The bar stays until the game has drawn its first frame.
    onFirstFrame() {
      fill.style.width = "100%";
      loading.classList.add("gone");
      running = true;
      tellSafeArea();
    },
    onAbort(what) {
      loading.classList.remove("gone");
      status.textContent = "Six Dice stopped: " + what;
    },
    // Asked for by the game when a text field starts or stops taking typing.
    sixdiceTextEntry(on, numeric) {
      if (on) {
        keys.inputMode = numeric ? "numeric" : "text";
        keys.value = "";
        keys.focus({preventScroll: true});
      } else {
        keys.blur();
      }
    },
  };

  // The phone's own bands (notch, rounded corners, home bar), in the game's pixels: read from a
  // hidden element padded by them, whenever the screen may have turned or resized.
  const safe = document.getElementById("safe");
  let running = false;  // the game's functions answer only once it has drawn
  function tellSafeArea() {
    if (!running || !canvas.clientWidth) return;
    const style = getComputedStyle(safe);
    const k = canvas.width / canvas.clientWidth;
    const band = side => (parseFloat(style["padding" + side]) || 0) * k;
    Module._sixdice_safe_insets(band("Top"), band("Bottom"), band("Left"), band("Right"));
  }
  for (const name of ["resize", "orientationchange"])
    addEventListener(name, () => requestAnimationFrame(tellSafeArea));

  canvas.addEventListener("webglcontextlost", event => {
    event.preventDefault();
    loading.classList.remove("gone");
    status.textContent = "The graphics were reset: reload the page to play on.";
  });

  // Browsers start sound only after a touch or a key.
  const unlock = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== "running") context.resume();
  };
  for (const type of ["pointerdown", "touchend", "keydown"])
    window.addEventListener(type, unlock, {capture: true, passive: true});

  // Typing into the hidden field reaches the game as its own text and keys, not twice.
  const SDLK = {Backspace: 8, Enter: 13, Escape: 27, ArrowLeft: 1073741904, ArrowRight: 1073741903,
                Home: 1073741898, End: 1073741901};
  const typed = text => {
    const bytes = new TextEncoder().encode(text);
    const at = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, at);
    Module.HEAPU8[at + bytes.length] = 0;
    Module._sixdice_typed(at);
    Module._free(at);
  };
  keys.addEventListener("keydown", event => {
    event.stopPropagation();
    const code = SDLK[event.key];
    if (code) {
      event.preventDefault();
      Module._sixdice_key(code);
    }
  });
  for (const type of ["keyup", "keypress"]) keys.addEventListener(type, event => event.stopPropagation());
  keys.addEventListener("input", event => {
    if (event.inputType === "deleteContentBackward") Module._sixdice_key(SDLK.Backspace);
    else if (event.data) typed(event.data);
    else if (keys.value) typed(keys.value);
    keys.value = "";
  });

  // The game's saves reach the browser's storage one sync at a time: a save during one asks for
  // another after it. The game asks after each save; a page going away asks too.
  const sync = {running: false, again: false};
  const persist = () => {
    if (!Module.FS || !Module.FS.syncfs) return;
    if (sync.running) {
      sync.again = true;
      return;
    }
    sync.running = true;
    Module.FS.syncfs(false, error => {
      if (error) console.error("the game cannot be saved to this browser's storage", error);
      sync.running = false;
      if (sync.again) {
        sync.again = false;
        persist();
      }
    });
  };
  Module.sixdicePersist = persist;
  // Hidden, the game pauses: the browser stops its frames, and its sound stops here.
  window.addEventListener("pagehide", persist);
  document.addEventListener("visibilitychange", () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (document.visibilityState === "hidden") {
      persist();
      if (context) context.suspend();
    } else if (context) {
      context.resume();
    }
  });

  // Installable and offline: every file kept by the service worker after the first visit.
  if ("serviceWorker" in navigator)
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
})();
