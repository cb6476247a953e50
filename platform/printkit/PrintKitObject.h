// The printing kit's object for pictures, rules and boxes. It draws on the
// kit's chosen printer (PDC_GetPrinterDC) under the same page rules as the
// device-context functions, with lengths in its unit of measure.
#pragma once

#include <memory>
#include <optional>

#include "platform/printkit/GdiTypes.h"
#include "platform/printkit/PageDevice.h"
#include "platform/text/CString.h"

constexpr int kPrintKitVersion = 2711;

// Units of measure: lengths per inch 1440, 72, printer pixels, 1, 25.4, 2.54.
constexpr int kUnitTwips = 1;
constexpr int kUnitPoints = 2;
constexpr int kUnitPixels = 3;
constexpr int kUnitInches = 5;
constexpr int kUnitMillimetres = 6;
constexpr int kUnitCentimetres = 7;

// Fill styles of rectangles: solid in the fill colour, or none.
constexpr int kFillSolid = 0;
constexpr int kFillNone = 1;

enum class KitPictureMode { Draw, Measure };

class CPrintKitObject {
public:
    explicit CPrintKitObject(int version = kPrintKitVersion) : m_version(version) {}

    // A line in the line width; colour black unless given.
    HRESULT Line(float x1, float y1, float x2, float y2, std::optional<COLORREF> colour = std::nullopt);
    // A rectangle outlined in the line width (black unless a colour is given),
    // filled as the fill style says.
    HRESULT Rectangle(float x1, float y1, float x2, float y2, std::optional<COLORREF> colour = std::nullopt);
    // E_INVALIDARG (unit kept) for a unit not listed above. Twips at first.
    HRESULT SetUnit(int unit);
    // In printer pixels; 0 is the thinnest line. 0 at first.
    HRESULT SetLineWidth(float width);
    // Measure: width and height receive the picture's size (its pixels over
    // the printer's pixels per inch, in the unit), x and y are not used.
    // Draw: the picture with its top left at (x, y) in width by height (its
    // own size when either is not above 0). A file that is missing or does
    // not decode: E_FAIL, nothing drawn, and measuring gives 0 by 0.
    HRESULT Picture(const CString& path, float x, float y, float& width, float& height, KitPictureMode mode);
    // kFillNone (at first) or kFillSolid; any other style fills nothing.
    HRESULT SetFillStyle(int style);
    // Black at first.
    HRESULT SetFillColour(COLORREF colour);
    HRESULT GetVersion(int& version) const;

private:
    struct Scale {
        double x, y;  // printer pixels per length
    };
    double PixelsPerUnit(int axisPixelsPerInch) const;
    Scale PixelScale(const DeviceCaps& caps) const;
    LOGPEN Pen(std::optional<COLORREF> colour) const;
    HRESULT DrawPicture(const CString& path, float x, float y, float width, float height);

    int m_version;
    int m_unit = kUnitTwips;
    float m_lineWidth = 0;
    int m_fillStyle = kFillNone;
    COLORREF m_fillColour = 0;
};

// The kit object; a failure result and no object when it cannot be made.
HRESULT CreatePrintKitObject(std::shared_ptr<CPrintKitObject>& object);

// Test hook: objects made while it is set fail to be made or report another version.
struct PrintKitObjectTestHook {
    bool failCreation = false;
    int version = kPrintKitVersion;
};
void SetPrintKitObjectTestHook(std::optional<PrintKitObjectTestHook> hook);
