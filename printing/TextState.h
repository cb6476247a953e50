// The drawing state of the page canvas: where the next text goes, its limits,
// font, flags and the measures of the last text. Positions are printer pixels.
#pragma once

#include "platform/printkit/GdiTypes.h"
#include "platform/text/CString.h"

// Text flags of the canvas.
constexpr int PT_BOLD = 0x1;
constexpr int PT_ITALIC = 0x2;
constexpr int PT_UNDERLINE = 0x4;
constexpr int PT_STRIKEOUT = 0x8;
constexpr int PT_SHADED = 0x10;  // the text rectangle is drawn as a filled box first
constexpr int PT_PLAIN = 0x20;   // no effect on drawing; the callers' plain-text bit
constexpr int PT_RIGHT = 0x40;
constexpr int PT_CENTER = 0x80;  // wins over PT_RIGHT
constexpr int PT_TABS = 0x100;
constexpr int PT_SINGLELINE = 0x200;
constexpr int PT_MEASURE = 0x400;  // nothing is drawn, the text is only measured
constexpr int PT_VCENTER = 0x800;

// Given for flags, fill or line style: keep the current value.
constexpr int PT_KEEP = 0xFFFF;

// Box fills.
constexpr int FILL_GREY = 1;
constexpr int FILL_LIGHT_GREY = 2;
constexpr int FILL_DARK_GREY = 4;
constexpr int FILL_BLACK = 8;

// Line style bit: dashed.
constexpr int LINE_DASHED = 0x2;

// The longest face name a state holds.
constexpr int kMaxFaceNameLength = LF_FACESIZE - 1;

struct TextState {
    HDC dc = nullptr;
    int x = 0;
    int y = 0;
    int rightLimit = 0;
    int bottomLimit = 0;  // 0: as tall as the text needs
    int fontSize = 10;    // points
    CString text;
    int flags = PT_MEASURE | PT_PLAIN;
    int fill = 0;
    int lineStyle = 0;
    CString faceName = L"Times New Roman";
    int pageWidth = 0;
    int pageHeight = 0;
    int lastEndX = 0;
    int lastHeight = 10;
    RECT lastRect;
    // The canvas's one metrics record, shared by every state.
    TEXTMETRIC* metrics = nullptr;
};
