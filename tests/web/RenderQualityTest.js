// RenderQualityTest: the canvas's density and multisampling follow the kind of the
// browser's WebGL renderer, read from its unmasked name (stubbed here by an init script
// that wraps getParameter, or that hides the extension which gives the name). A hardware
// GPU gets the device's full pixel ratio (3 on the phone profile) and multisampling; a
// software renderer, or one whose name cannot be read, keeps the caps (2 pixels per CSS
// pixel, multisampled only below that). The choice is logged once. The samples are the
// renderer's own framebuffer's (the canvas has none: the renderer resolves its frame into
// it), read from the largest sample count the page asks a renderbuffer for.
"use strict";
const b = require("./lib/browser");

function stubRenderer(stub) {
  const UNMASKED_RENDERER = 0x9246;
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    const getParameter = proto.getParameter, getExtension = proto.getExtension;
    proto.getParameter = function (p) {
      return p === UNMASKED_RENDERER && stub.name !== null ? stub.name : getParameter.call(this, p);
    };
    proto.getExtension = function (name) {
      return name === "WEBGL_debug_renderer_info" && stub.name === null ? null : getExtension.call(this, name);
    };
  }
  window.sinkshotTestSamples = 0;
  const storage = WebGL2RenderingContext.prototype.renderbufferStorageMultisample;
  WebGL2RenderingContext.prototype.renderbufferStorageMultisample = function (target, samples, ...rest) {
    window.sinkshotTestSamples = Math.max(window.sinkshotTestSamples, samples);
    return storage.call(this, target, samples, ...rest);
  };
}

const CASES = [
  { name: "hardware", renderer: "ANGLE (Qualcomm, Adreno (TM) 740, OpenGL ES 3.2)", profile: b.PHONE,
    width: 1080, height: 2340, antialias: true, kind: /hardware GPU/ },
  { name: "software", renderer: "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
    profile: b.PHONE, width: 720, height: 1560, antialias: false, kind: /is software/ },
  { name: "llvmpipe", renderer: "llvmpipe (LLVM 15.0.6, 256 bits)", profile: b.PHONE, width: 720, height: 1560, antialias: false, kind: /is software/ },
  { name: "unreadable", renderer: null, profile: b.PHONE, width: 720, height: 1560, antialias: false, kind: /is unknown/ },
  // One device pixel per CSS pixel (a desktop window, the world across it): the caps multisample.
  { name: "software, ratio 1", renderer: "SwiftShader", profile: b.DESKTOP, width: 1280, height: 800, antialias: true, kind: /is software/ },
  // A big window on a dense screen: the canvas keeps to the widest column's pixels.
  { name: "software, 1600x900 at ratio 2", renderer: "SwiftShader", profile: { viewport: { width: 1600, height: 900 }, deviceScaleFactor: 2 },
    width: 2880, height: 1620, antialias: true, kind: /is software/ },
];

b.run("web.RenderQuality", async ({ browser, server }) => {
  const failed = [];
  for (const c of CASES) {
    const context = await browser.newContext(c.profile);
    try {
      await context.addInitScript(stubRenderer, { name: c.renderer });
      const page = await b.newPage(context);
      const lines = [];
      page.on("console", (m) => { if (/^web: renderer/.test(m.text())) lines.push(m.text()); });
      await page.goto(server.url + "?nosw");
      await b.waitForFirstFrame(page);
      await b.frames(page, 5);
      const got = await page.evaluate(() => {
        const canvas = document.getElementById("canvas");
        return { width: canvas.width, height: canvas.height, canvasSamples: canvas.getContext("webgl2").getContextAttributes().antialias,
          antialias: window.sinkshotTestSamples === 4 };
      });
      if (c.name === "hardware") await page.screenshot({ path: b.outputPath("render-quality-hardware.png") });
      const problems = [];
      if (got.width !== c.width || got.height !== c.height) problems.push(`canvas ${got.width}x${got.height}, expected ${c.width}x${c.height}`);
      if (got.antialias !== c.antialias) problems.push(`multisampled ${got.antialias}`);
      if (got.canvasSamples) problems.push("the canvas itself is multisampled");
      if (lines.length !== 1 || !c.kind.test(lines[0])) problems.push(`log lines ${JSON.stringify(lines)}`);
      if (page.problems.length) problems.push(page.problems.join("; "));
      console.log(`  ${problems.length ? "FAIL" : "pass"} ${c.name}: ${got.width}x${got.height}, antialias ${got.antialias}; ${lines[0]}` +
        (problems.length ? ` (${problems.join("; ")})` : ""));
      if (problems.length) failed.push(c.name);
    } finally {
      await context.close();
    }
  }
  b.check(failed.length === 0, `failed cases: ${failed.join(", ")}`);
});
