#pragma once
// Window geometry is stored in twips (1/1440 inch), as the settings files
// hold it; the screen works in pixels.
namespace klb {

constexpr int kTwipsPerInch = 1440;

constexpr int twipsToPixels(int twips, double dpi = 96.0) {
    double px = twips * dpi / kTwipsPerInch;
    return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}
constexpr int pixelsToTwips(int pixels, double dpi = 96.0) {
    double tw = pixels * kTwipsPerInch / dpi;
    return static_cast<int>(tw >= 0 ? tw + 0.5 : tw - 0.5);
}
constexpr double twipsToMm(double twips) { return twips * 25.4 / kTwipsPerInch; }

// A stored window position is used only when it leaves the window reachable:
// left below screen width - 1500 twips and top below screen height - 2000.
constexpr bool storedPositionUsable(int leftTwips, int topTwips, int screenWidthTwips,
                                    int screenHeightTwips) {
    return leftTwips < screenWidthTwips - 1500 && topTwips < screenHeightTwips - 2000;
}

}  // namespace klb
