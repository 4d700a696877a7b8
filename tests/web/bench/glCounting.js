// glCounting.js: an init script for the render benchmark that wraps every WebGL2 context
// of a page before the page's own scripts run, so any build of the site is measured
// unchanged. Per animation frame it records the time of the page's animation-frame
// callbacks (the game's main-thread work, its WebGL calls included), its draw calls,
// binds (and those that rebind what is bound), uniform calls, other state calls and the
// bytes it uploads.
//
// Fragment counting: every fragment shader is rewritten so that, while the counting mode
// is on, it writes a constant 1/255 after its own main (its discards still apply); before
// each draw the wrapper forces additive blending (and, for "depth off", no depth test),
// and after each callback it reads back every framebuffer drawn to, which it cleared to
// zero at the first draw. The sum over the frame, divided by the canvas' pixels, is the
// fragments per pixel. The mode is off until the benchmark switches it on, so one page
// load gives both the timings and the counts. Blits are skipped while counting (they
// would copy counts, not shade fragments).
//
// window.__renderBench: { frames: [...], setCounting(mode) ("off", "depth", "nodepth"),
// take() (the frames since the last take) }.
"use strict";

// The fragment shader's source with the counting gate; the source unchanged when it has
// no main or no colour output this rewrite understands.
function rewriteFragmentShader(source) {
  const output = /\bout\s+(?:(?:highp|mediump|lowp)\s+)?vec4\s+(\w+)\s*;/.exec(source);
  const name = output ? output[1] : /\bgl_FragColor\b/.test(source) ? "gl_FragColor" : null;
  const main = /\bvoid\s+main\s*\(\s*(?:void\s*)?\)/;
  if (!name || !main.test(source)) return source;
  return source.replace(main, "void sinkshotBenchOriginalMain()") +
    "\nuniform mediump float sinkshotBenchCount;\n" +
    "void main() {\n  sinkshotBenchOriginalMain();\n" +
    `  if (sinkshotBenchCount > 0.5) ${name} = vec4(1.0 / 255.0);\n}\n`;
}

function installGlCounting(rewrite) {
  const gl2 = WebGL2RenderingContext.prototype;
  const GL = WebGL2RenderingContext;
  const original = {};
  for (const key of Object.getOwnPropertyNames(gl2)) {
    const d = Object.getOwnPropertyDescriptor(gl2, key);
    if (typeof d.value === "function") original[key] = d.value;
  }
  const fresh = () => ({
    draws: 0, programBinds: 0, programRebinds: 0, textureBinds: 0, textureRebinds: 0, vertexArrayBinds: 0,
    vertexArrayRebinds: 0, bufferBinds: 0, bufferRebinds: 0, framebufferBinds: 0, uniformCalls: 0, otherStateCalls: 0,
    uploadBytes: 0, blits: 0, fragments: null, mainMs: 0, timestamp: 0,
  });
  const bench = { frames: [], counting: "off", frame: fresh(), contexts: [] };
  window.__renderBench = bench;

  // What each context has bound, as the page set it.
  const stateOf = (gl) => {
    if (!gl.__bench) {
      gl.__bench = {
        program: null, unit: 0, textures: new Map(), vertexArray: null, buffers: new Map(), elementBuffers: new Map(),
        framebuffers: { draw: null, read: null }, renderbuffer: null, blend: false, depth: false, scissor: false,
        blendFunc: [GL.ONE, GL.ZERO, GL.ONE, GL.ZERO], blendEquation: [GL.FUNC_ADD, GL.FUNC_ADD],
        colorMask: [true, true, true, true], clearColor: [0, 0, 0, 0], gates: new Map(), sizes: new WeakMap(),
        attachments: new WeakMap(), touched: new Map(),
      };
      bench.contexts.push(gl);
    }
    return gl.__bench;
  };
  const wrap = (name, body) => {
    const real = original[name];
    if (!real) return;
    gl2[name] = function (...args) {
      return body.call(this, stateOf(this), real, args);
    };
  };
  const bind = (kind, same) => {
    bench.frame[kind + "Binds"]++;
    if (same) bench.frame[kind + "Rebinds"]++;
  };

  wrap("useProgram", function (s, real, args) {
    bind("program", s.program === args[0]);
    s.program = args[0];
    return real.apply(this, args);
  });
  wrap("activeTexture", function (s, real, args) {
    bench.frame.otherStateCalls++;
    s.unit = args[0] - GL.TEXTURE0;
    return real.apply(this, args);
  });
  wrap("bindTexture", function (s, real, args) {
    const key = s.unit + ":" + args[0];
    bind("texture", s.textures.get(key) === args[1]);
    s.textures.set(key, args[1]);
    return real.apply(this, args);
  });
  wrap("bindVertexArray", function (s, real, args) {
    bind("vertexArray", s.vertexArray === args[0]);
    s.vertexArray = args[0];
    return real.apply(this, args);
  });
  wrap("bindBuffer", function (s, real, args) {
    // The element buffer belongs to the bound vertex array.
    const map = args[0] === GL.ELEMENT_ARRAY_BUFFER ? s.elementBuffers : s.buffers;
    const key = args[0] === GL.ELEMENT_ARRAY_BUFFER ? s.vertexArray : args[0];
    bind("buffer", map.get(key) === args[1]);
    map.set(key, args[1]);
    return real.apply(this, args);
  });
  for (const name of ["bindBufferBase", "bindBufferRange"]) {
    wrap(name, function (s, real, args) {
      bind("buffer", false);
      return real.apply(this, args);
    });
  }
  wrap("bindFramebuffer", function (s, real, args) {
    bench.frame.framebufferBinds++;
    if (args[0] !== GL.READ_FRAMEBUFFER) s.framebuffers.draw = args[1];
    if (args[0] !== GL.DRAW_FRAMEBUFFER) s.framebuffers.read = args[1];
    return real.apply(this, args);
  });
  wrap("bindRenderbuffer", function (s, real, args) {
    bench.frame.otherStateCalls++;
    s.renderbuffer = args[1];
    return real.apply(this, args);
  });
  for (const name of Object.keys(original).filter((n) => /^uniform(Matrix)?[1-4]/.test(n) || n === "uniformBlockBinding")) {
    wrap(name, function (s, real, args) {
      bench.frame.uniformCalls++;
      return real.apply(this, args);
    });
  }
  wrap("enable", function (s, real, args) {
    bench.frame.otherStateCalls++;
    capability(s, args[0], true);
    return real.apply(this, args);
  });
  wrap("disable", function (s, real, args) {
    bench.frame.otherStateCalls++;
    capability(s, args[0], false);
    return real.apply(this, args);
  });
  function capability(s, which, on) {
    if (which === GL.BLEND) s.blend = on;
    else if (which === GL.DEPTH_TEST) s.depth = on;
    else if (which === GL.SCISSOR_TEST) s.scissor = on;
  }
  wrap("blendFunc", function (s, real, args) {
    bench.frame.otherStateCalls++;
    s.blendFunc = [args[0], args[1], args[0], args[1]];
    return real.apply(this, args);
  });
  wrap("blendFuncSeparate", function (s, real, args) {
    bench.frame.otherStateCalls++;
    s.blendFunc = [...args];
    return real.apply(this, args);
  });
  wrap("blendEquation", function (s, real, args) {
    bench.frame.otherStateCalls++;
    s.blendEquation = [args[0], args[0]];
    return real.apply(this, args);
  });
  wrap("blendEquationSeparate", function (s, real, args) {
    bench.frame.otherStateCalls++;
    s.blendEquation = [...args];
    return real.apply(this, args);
  });
  wrap("colorMask", function (s, real, args) {
    bench.frame.otherStateCalls++;
    s.colorMask = [...args];
    return real.apply(this, args);
  });
  wrap("clearColor", function (s, real, args) {
    bench.frame.otherStateCalls++;
    s.clearColor = [...args];
    return bench.counting === "off" ? real.apply(this, args) : real.call(this, 0, 0, 0, 0);
  });
  for (const name of ["depthMask", "depthFunc", "cullFace", "frontFace", "viewport", "scissor", "pixelStorei", "vertexAttribPointer",
    "enableVertexAttribArray", "disableVertexAttribArray", "vertexAttribDivisor"]) {
    wrap(name, function (s, real, args) {
      bench.frame.otherStateCalls++;
      return real.apply(this, args);
    });
  }

  // Uploads: the bytes of the data given (an allocation by size alone uploads nothing).
  const viewBytes = (data, offset = 0, length = 0) => {
    if (!data || typeof data !== "object" || data.byteLength === undefined) return 0;
    const unit = data.BYTES_PER_ELEMENT || 1;
    return length ? length * unit : data.byteLength - offset * unit;
  };
  wrap("bufferData", function (s, real, args) {
    bench.frame.uploadBytes += viewBytes(args[1], args[3] || 0, args[4] || 0);
    return real.apply(this, args);
  });
  wrap("bufferSubData", function (s, real, args) {
    bench.frame.uploadBytes += viewBytes(args[2], args[3] || 0, args[4] || 0);
    return real.apply(this, args);
  });
  const imageBytes = (args) => {
    for (const a of args) {
      if (a && typeof a === "object") {
        if (a.byteLength !== undefined) return a.byteLength;
        const w = a.naturalWidth || a.videoWidth || a.width, h = a.naturalHeight || a.videoHeight || a.height;
        if (w && h) return w * h * 4;
      }
    }
    return 0;
  };
  const textureSize = (s, target, w, h) => {
    const texture = s.textures.get(s.unit + ":" + target);
    if (texture && typeof w === "number" && typeof h === "number") s.sizes.set(texture, { width: w, height: h, samples: 0 });
  };
  wrap("texImage2D", function (s, real, args) {
    bench.frame.uploadBytes += imageBytes(args.slice(2));
    if (args.length >= 8) textureSize(s, args[0], args[3], args[4]);
    return real.apply(this, args);
  });
  wrap("texStorage2D", function (s, real, args) {
    textureSize(s, args[0], args[3], args[4]);
    return real.apply(this, args);
  });
  for (const name of ["texSubImage2D", "texImage3D", "texSubImage3D", "compressedTexImage2D", "compressedTexSubImage2D"]) {
    wrap(name, function (s, real, args) {
      bench.frame.uploadBytes += imageBytes(args.slice(2));
      return real.apply(this, args);
    });
  }
  wrap("renderbufferStorage", function (s, real, args) {
    if (s.renderbuffer) s.sizes.set(s.renderbuffer, { width: args[2], height: args[3], samples: 0 });
    return real.apply(this, args);
  });
  wrap("renderbufferStorageMultisample", function (s, real, args) {
    if (s.renderbuffer) s.sizes.set(s.renderbuffer, { width: args[3], height: args[4], samples: args[1] });
    return real.apply(this, args);
  });
  const attach = (s, target, attachment, object) => {
    const framebuffer = target === GL.READ_FRAMEBUFFER ? s.framebuffers.read : s.framebuffers.draw;
    if (framebuffer && attachment === GL.COLOR_ATTACHMENT0) s.attachments.set(framebuffer, object);
  };
  wrap("framebufferTexture2D", function (s, real, args) {
    attach(s, args[0], args[1], args[3]);
    return real.apply(this, args);
  });
  wrap("framebufferRenderbuffer", function (s, real, args) {
    attach(s, args[0], args[1], args[3]);
    return real.apply(this, args);
  });

  // The counting rewrite and its gate.
  wrap("shaderSource", function (s, real, args) {
    if (original.getShaderParameter.call(this, args[0], GL.SHADER_TYPE) === GL.FRAGMENT_SHADER) {
      return real.call(this, args[0], rewrite(args[1]));
    }
    return real.apply(this, args);
  });
  wrap("linkProgram", function (s, real, args) {
    const result = real.apply(this, args);
    const location = original.getUniformLocation.call(this, args[0], "sinkshotBenchCount");
    if (location) s.gates.set(args[0], { location, value: 0 });
    return result;
  });

  const zeroFramebuffer = (gl, s) => {
    if (s.scissor) original.disable.call(gl, GL.SCISSOR_TEST);
    original.colorMask.call(gl, true, true, true, true);
    original.clearColor.call(gl, 0, 0, 0, 0);
    original.clear.call(gl, GL.COLOR_BUFFER_BIT);
    original.colorMask.apply(gl, s.colorMask);
    if (s.scissor) original.enable.call(gl, GL.SCISSOR_TEST);
  };
  const countingDraw = (gl, s, real, args) => {
    const gate = s.gates.get(s.program);
    if (gate && gate.value !== 1) {
      original.uniform1f.call(gl, gate.location, 1);
      gate.value = 1;
    }
    if (!s.touched.has(s.framebuffers.draw)) {
      s.touched.set(s.framebuffers.draw, true);
      zeroFramebuffer(gl, s);
    }
    original.enable.call(gl, GL.BLEND);
    original.blendFunc.call(gl, GL.ONE, GL.ONE);
    original.blendEquation.call(gl, GL.FUNC_ADD);
    if (bench.counting === "nodepth") original.disable.call(gl, GL.DEPTH_TEST);
    const result = real.apply(gl, args);
    if (!s.blend) original.disable.call(gl, GL.BLEND);
    original.blendFuncSeparate.apply(gl, s.blendFunc);
    original.blendEquationSeparate.apply(gl, s.blendEquation);
    if (bench.counting === "nodepth" && s.depth) original.enable.call(gl, GL.DEPTH_TEST);
    return result;
  };
  for (const name of ["drawArrays", "drawElements", "drawArraysInstanced", "drawElementsInstanced", "drawRangeElements"]) {
    wrap(name, function (s, real, args) {
      bench.frame.draws++;
      if (bench.counting === "off") {
        const gate = s.gates.get(s.program);
        if (gate && gate.value !== 0) {
          original.uniform1f.call(this, gate.location, 0);
          gate.value = 0;
        }
        return real.apply(this, args);
      }
      return countingDraw(this, s, real, args);
    });
  }
  wrap("blitFramebuffer", function (s, real, args) {
    bench.frame.blits++;
    return bench.counting === "off" ? real.apply(this, args) : undefined;
  });

  // The counts of every framebuffer drawn to since the last read, summed over their red
  // channels; a multisampled one is resolved into a scratch framebuffer first.
  const readCounts = (gl, s) => {
    let sum = 0;
    const pack = original.getParameter.call(gl, GL.PIXEL_PACK_BUFFER_BINDING);
    if (pack) original.bindBuffer.call(gl, GL.PIXEL_PACK_BUFFER, null);
    for (const framebuffer of s.touched.keys()) {
      let width = gl.drawingBufferWidth, height = gl.drawingBufferHeight, samples = 0;
      if (framebuffer) {
        const size = s.sizes.get(s.attachments.get(framebuffer));
        if (size) ({ width, height, samples } = size);
      }
      let source = framebuffer, scratch = null, storage = null;
      if (samples > 0) {
        scratch = original.createFramebuffer.call(gl);
        storage = original.createRenderbuffer.call(gl);
        original.bindRenderbuffer.call(gl, GL.RENDERBUFFER, storage);
        original.renderbufferStorage.call(gl, GL.RENDERBUFFER, GL.RGBA8, width, height);
        original.bindFramebuffer.call(gl, GL.DRAW_FRAMEBUFFER, scratch);
        original.framebufferRenderbuffer.call(gl, GL.DRAW_FRAMEBUFFER, GL.COLOR_ATTACHMENT0, GL.RENDERBUFFER, storage);
        original.bindFramebuffer.call(gl, GL.READ_FRAMEBUFFER, framebuffer);
        if (s.scissor) original.disable.call(gl, GL.SCISSOR_TEST);
        original.blitFramebuffer.call(gl, 0, 0, width, height, 0, 0, width, height, GL.COLOR_BUFFER_BIT, GL.NEAREST);
        if (s.scissor) original.enable.call(gl, GL.SCISSOR_TEST);
        source = scratch;
      }
      original.bindFramebuffer.call(gl, GL.READ_FRAMEBUFFER, source);
      const pixels = new Uint8Array(width * height * 4);
      original.readPixels.call(gl, 0, 0, width, height, GL.RGBA, GL.UNSIGNED_BYTE, pixels);
      for (let i = 0; i < pixels.length; i += 4) sum += pixels[i];
      if (scratch) {
        original.deleteFramebuffer.call(gl, scratch);
        original.deleteRenderbuffer.call(gl, storage);
      }
    }
    original.bindFramebuffer.call(gl, GL.DRAW_FRAMEBUFFER, s.framebuffers.draw);
    original.bindFramebuffer.call(gl, GL.READ_FRAMEBUFFER, s.framebuffers.read);
    original.bindRenderbuffer.call(gl, GL.RENDERBUFFER, s.renderbuffer);
    if (pack) original.bindBuffer.call(gl, GL.PIXEL_PACK_BUFFER, pack);
    s.touched.clear();
    return sum / (gl.drawingBufferWidth * gl.drawingBufferHeight);
  };

  // Frames: the animation-frame callbacks that share one timestamp.
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((timestamp) => {
    if (timestamp !== bench.frame.timestamp) {
      if (bench.frame.timestamp) bench.frames.push(bench.frame);
      bench.frame = fresh();
      bench.frame.timestamp = timestamp;
    }
    const frame = bench.frame;
    const start = performance.now();
    try {
      callback(timestamp);
    } finally {
      frame.mainMs += performance.now() - start;
      if (bench.counting !== "off") {
        for (const gl of bench.contexts) {
          const s = stateOf(gl);
          if (s.touched.size) frame.fragments = (frame.fragments || 0) + readCounts(gl, s);
        }
      }
    }
  });
  bench.setCounting = (mode) => {
    bench.counting = mode;
  };
  bench.take = () => {
    const taken = bench.frames;
    bench.frames = [];
    return taken;
  };
}

module.exports = { rewriteFragmentShader, installGlCounting };
