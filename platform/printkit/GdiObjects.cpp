/*
 * Makes, finds, describes and deletes the fonts, pens, brushes and bitmaps behind handles. Each
 * object enters one table through Add as a shared constant, so it does not change afterwards, and
 * whoever holds the pointer keeps it alive once DeleteObject has taken it out. Stock objects are
 * added together on the first GetStockObject call and carry a flag that makes DeleteObject leave
 * them in place.
 */
#include "platform/printkit/GdiObjects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>

#include "platform/printkit/GdiObject.h"
#include "platform/printkit/HandleTable.h"

namespace {

// Built on first use, so it exists even when another static's initialiser asks for an object.
HandleTable<const GdiObject>& Objects()
{
    static HandleTable<const GdiObject> table;
    return table;
}

HGDIOBJ Add(GdiObject object)
{
    return ToHandle<HGDIOBJ>(Objects().Add(std::make_shared<const GdiObject>(std::move(object))));
}

GdiObject PenObject(UINT style, LONG width, COLORREF colour)
{
    GdiObject object;
    object.kind = GdiObject::Kind::Pen;
    object.pen = {style, width, colour};
    return object;
}

GdiObject BrushObject(UINT style, COLORREF colour)
{
    GdiObject object;
    object.kind = GdiObject::Kind::Brush;
    object.brush = {style, colour};
    return object;
}

// Expects an id that IsStockId accepts; another would match no case and come back as a blank font
// marked stock. A new stock id therefore needs a case here as well as a place in IsStockId.
GdiObject StockObject(int id)
{
    GdiObject object;
    switch (id) {
    case WHITE_BRUSH:
        object = BrushObject(BS_SOLID, RGB(255, 255, 255));
        break;
    case LTGRAY_BRUSH:
        object = BrushObject(BS_SOLID, RGB(0xC0, 0xC0, 0xC0));
        break;
    case GRAY_BRUSH:
        object = BrushObject(BS_SOLID, RGB(0x80, 0x80, 0x80));
        break;
    case DKGRAY_BRUSH:
        object = BrushObject(BS_SOLID, RGB(0x40, 0x40, 0x40));
        break;
    case BLACK_BRUSH:
        object = BrushObject(BS_SOLID, RGB(0, 0, 0));
        break;
    case NULL_BRUSH:
        object = BrushObject(BS_NULL, 0);
        break;
    case WHITE_PEN:
        object = PenObject(PS_SOLID, 0, RGB(255, 255, 255));
        break;
    case BLACK_PEN:
        object = PenObject(PS_SOLID, 0, RGB(0, 0, 0));
        break;
    case NULL_PEN:
        object = PenObject(PS_NULL, 0, 0);
        break;
    case SYSTEM_FONT:
        object.kind = GdiObject::Kind::Font;
        object.font = DefaultFont();
        break;
    }
    object.stock = true;
    return object;
}

// SYSTEM_FONT is the highest id, 13, so the array has 14 slots.
constexpr int kStockCount = SYSTEM_FONT + 1;

// Ids 9 to 12 belong to no object, so their slots stay null.
bool IsStockId(int id)
{
    return (id >= WHITE_BRUSH && id <= NULL_PEN) || id == SYSTEM_FONT;
}

template <typename Description>
int CopyDescription(const Description& source, int size, void* target)
{
    // All or nothing: a buffer that is too small is left untouched, and a larger one is filled
    // only up to the size of the description.
    if (!target || size < int(sizeof(Description)))
        return 0;
    std::memcpy(target, &source, sizeof(Description));
    return int(sizeof(Description));
}

BITMAP BitmapDescription(const QImage& image)
{
    BITMAP description;
    description.bmWidth = image.width();
    description.bmHeight = image.height();
    // Taken from the image rather than worked out from the width, because rows may be padded.
    description.bmWidthBytes = LONG(image.bytesPerLine());
    description.bmPlanes = 1;
    description.bmBitsPixel = WORD(image.depth());
    return description;
}

}  // namespace

std::shared_ptr<const GdiObject> FindGdiObject(HGDIOBJ handle)
{
    return Objects().Find(FromHandle(handle));
}

LOGFONT DefaultFont()
{
    LOGFONT font;
    font.lfHeight = -50;
    font.lfWeight = FW_NORMAL;
    std::wcscpy(font.lfFaceName, L"Arial");
    return font;
}

HFONT CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return nullptr;
    GdiObject object;
    object.kind = GdiObject::Kind::Font;
    object.font = *font;
    // Forces a terminator, so a name that fills all 32 characters is cut to 31.
    object.font.lfFaceName[LF_FACESIZE - 1] = L'\0';
    return static_cast<HFONT>(Add(std::move(object)));
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    // A negative width becomes 0.
    return static_cast<HPEN>(Add(PenObject(UINT(style), std::max(0, width), colour)));
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    return static_cast<HBRUSH>(Add(BrushObject(BS_SOLID, colour)));
}

HGDIOBJ GetStockObject(int id)
{
    // The lambda runs once, so repeated calls for an id return the same handle.
    static std::array<HGDIOBJ, kStockCount> stock = [] {
        std::array<HGDIOBJ, kStockCount> handles{};
        for (int i = 0; i < kStockCount; ++i)
            if (IsStockId(i))
                handles[i] = Add(StockObject(i));
        return handles;
    }();
    // The range test guards the index; ids inside it that name nothing find the null left by the
    // array's initialisation.
    return id >= 0 && id < kStockCount ? stock[id] : nullptr;
}

BOOL DeleteObject(HGDIOBJ object)
{
    // This reference keeps the object alive while its flag is read and the table entry goes.
    const auto found = FindGdiObject(object);
    if (!found)
        return FALSE;
    if (!found->stock)
        Objects().Remove(FromHandle(object));
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* description)
{
    const auto found = FindGdiObject(object);
    if (!found)
        return 0;
    // The kind tells which member holds meaningful data; a bitmap has no stored description, so
    // one is made from its image on each call.
    switch (found->kind) {
    case GdiObject::Kind::Font:
        return CopyDescription(found->font, size, description);
    case GdiObject::Kind::Pen:
        return CopyDescription(found->pen, size, description);
    case GdiObject::Kind::Brush:
        return CopyDescription(found->brush, size, description);
    case GdiObject::Kind::Bitmap:
        return CopyDescription(BitmapDescription(found->bitmap), size, description);
    }
    return 0;
}

HBITMAP CreateBitmapFromPicture(const CDecodedPicture& picture)
{
    if (picture.IsNull())
        return nullptr;
    GdiObject object;
    object.kind = GdiObject::Kind::Bitmap;
    // QImage shares its pixels until one copy is written to, so this does not duplicate them.
    object.bitmap = picture.GetImage();
    return static_cast<HBITMAP>(Add(std::move(object)));
}

QImage GetBitmapImage(HBITMAP bitmap)
{
    const auto found = FindGdiObject(bitmap);
    // All kinds share one table, so a font or pen handle cast to HBITMAP would be found; the kind
    // test turns it into a null image.
    return found && found->kind == GdiObject::Kind::Bitmap ? found->bitmap : QImage();
}
