// The render benchmark's fragment-counting rewrite: the shader's own main still runs (its
// discards count), then the colour output is the constant while the gate is on; a source
// it does not understand is left as it is.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const { rewriteFragmentShader } = require("./glCounting");

test("the rewrite writes the counting constant to the shader's output after its own main", () => {
  const cases = [
    ["out vec4 colour;\nvoid main() { colour = vec4(1.0); }", "colour"],
    ["layout(location = 0) out highp vec4 fragColour ;\nvoid main(void) { if (a) discard; fragColour = c; }", "fragColour"],
    ["void main() { gl_FragColor = vec4(0.5); }", "gl_FragColor"],
  ];
  for (const [source, output] of cases) {
    const rewritten = rewriteFragmentShader(source);
    assert.match(rewritten, /void sinkshotBenchOriginalMain\(\)/, source);
    assert.equal(rewritten.match(/\bvoid\s+main\s*\(/g).length, 1, source);
    assert.ok(rewritten.includes(`sinkshotBenchOriginalMain();\n  if (sinkshotBenchCount > 0.5) ${output} = vec4(1.0 / 255.0);`), source);
  }
});

test("a source without a colour output or a main is left unchanged", () => {
  for (const source of ["void main() { }", "out vec4 colour;\nvoid helper() { }"]) {
    assert.equal(rewriteFragmentShader(source), source);
  }
});
