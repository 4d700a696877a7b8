// presented.js: an init script that marks when a page first presents a frame: the first
// animation frame after its first WebGL2 draw call (window.__firstPresentedMs, ms from
// navigation), so a page needs no hook of its own. Used by the benchmarks.
"use strict";

function markFirstPresented() {
  const mark = () => {
    if (window.__firstDrawMs !== undefined) return;
    window.__firstDrawMs = performance.now();
    requestAnimationFrame(() => { window.__firstPresentedMs = performance.now(); });
  };
  const proto = WebGL2RenderingContext.prototype;
  for (const name of ["drawArrays", "drawElements", "drawArraysInstanced", "drawElementsInstanced", "drawRangeElements"]) {
    const original = proto[name];
    proto[name] = function (...args) {
      mark();
      return original.apply(this, args);
    };
  }
}

module.exports = { markFirstPresented };
