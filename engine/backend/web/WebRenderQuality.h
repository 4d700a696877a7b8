// WebRenderQuality: how densely the canvas is drawn and whether it is multisampled,
// decided once, from the kind of the browser's WebGL renderer (its unmasked name). A
// hardware GPU (a phone's is tile-based: 4x multisampling costs it little) draws at the
// device's full pixel ratio, up to 3, always multisampled; a software renderer, or one
// whose name cannot be read, keeps the caps that hold its fill time down. WebCanvas sizes
// the drawing buffer and WebGraphics makes the context by this choice.
#pragma once

#include <string>

namespace engine::backend {

class WebRenderQuality {
public:
    // Two drawing-buffer pixels per CSS pixel are past what an eye resolves on a phone
    // held at arm's length; a ratio-3 phone's 2.25 times as many pixels cost a software
    // renderer fill time and show little.
    static constexpr double CappedPixelRatio = 2.0;
    // A hardware GPU draws the pixels a ratio-3 phone has: sharper text and edges.
    static constexpr double HardwarePixelRatio = 3.0;
    // Capped: at this many pixels per CSS pixel and more, multisampling smooths edges no
    // eye sees and costs a software renderer a quarter more a frame.
    static constexpr double NoMultisampleScale = 2.0;

    // The choice, made (and logged) on first use.
    static const WebRenderQuality& Current();

    // True for names of renderers that draw on the CPU (SwiftShader, llvmpipe and their
    // kind); an empty name is unknown, not software.
    static bool IsSoftwareRenderer(const std::string& name);

    // Most drawing-buffer pixels per CSS pixel.
    double MaxPixelRatio() const { return hardware ? HardwarePixelRatio : CappedPixelRatio; }
    // Whether a drawing buffer at `scale` pixels per CSS pixel is multisampled.
    bool Multisample(double scale) const { return hardware || scale < NoMultisampleScale; }
    bool Hardware() const { return hardware; }

private:
    bool hardware = false;
};

} // namespace engine::backend
