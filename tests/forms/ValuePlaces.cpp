/*
 * Pins where texts stand on the recorded sheets and reports each difference as rows that can be
 * pasted into a table. ExpectValuePlaces picks the recorded calls whose text the table names, lets
 * every place claim one matching call through StandsAt, and fails on places left without a call
 * and on calls left without a place. PlaceRow writes both kinds in the same row form, so the
 * message of a failure can replace the table. The print has to be finished before the check, which
 * only reads the device.
 */
#include "tests/forms/ValuePlaces.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "platform/printkit/RecordingDevice.h"
#include "platform/text/CString.h"
#include "tests/forms/FormFixture.h"

namespace {

// Half of the table's last decimal, and a little for the rounding of a row.
constexpr double kTolerance = 0.0051;

bool StandsAt(const KitCall& call, const ValuePlace& place)
{
    // Only the left and top edges are compared, so a rectangle that grows to the right or
    // downwards still matches. A place pinned at 2.10 in. accepts a left edge from about 2.095 to
    // 2.105 in.
    return call.text == place.text && call.sheet == place.sheet && call.font.lfHeight == place.size &&
           std::abs(Inches(call.rect.left) - place.x) <= kTolerance &&
           std::abs(Inches(call.rect.top) - place.y) <= kTolerance;
}

// The text as the body of a C++ string literal.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        if (c == '\r' || c == '\n')
            escaped += c == '\r' ? "\\r" : "\\n";
        else
            escaped += c;
    }
    return escaped;
}

std::string PlaceRow(const ValuePlace& place)
{
    char numbers[64];
    // Two decimals move a place by up to 0.005 in., which kTolerance covers: a left edge of 2.104
    // in. is written as 2.10 and still matches when the row is pinned.
    std::snprintf(numbers, sizeof numbers, ", %d, %.2f, %.2f, %d},", place.sheet, place.x, place.y, place.size);
    std::string row = "{L\"";
    row += Escaped(CString(place.text).ToUtf8());
    return row + "\"" + numbers;
}

}  // namespace

std::string PlaceRow(const KitCall& call)
{
    // The ValuePlace borrows the characters of call.text and is gone by the end of this statement,
    // so the pointer stays valid throughout.
    return PlaceRow(ValuePlace{call.text.c_str(), call.sheet, Inches(call.rect.left), Inches(call.rect.top),
                               int(call.font.lfHeight)});
}

std::vector<ValuePlace> Joined(const std::vector<ValuePlace>& first, const std::vector<ValuePlace>& second)
{
    std::vector<ValuePlace> both = first;
    both.insert(both.end(), second.begin(), second.end());
    return both;
}

void ExpectValuePlaces(const RecordingDevice& device, const std::vector<ValuePlace>& table)
{
    // Calls whose text no place names are ignored here, so labels outside the table do not fail
    // the check.
    std::set<std::wstring> texts;
    for (const ValuePlace& place : table)
        texts.insert(place.text);
    std::vector<KitCall> drawn;
    for (const KitCall& call : device.DrawnTexts())
        if (texts.count(call.text))
            drawn.push_back(call);

    std::vector<bool> placed(drawn.size(), false);
    std::vector<std::string> missing;
    for (const ValuePlace& place : table) {
        size_t i = 0;
        // A call already claimed is passed over, so a row given twice needs two drawn calls. With
        // one call, the second row runs to the end of drawn and is reported as missing.
        while (i < drawn.size() && (placed[i] || !StandsAt(drawn[i], place)))
            ++i;
        if (i < drawn.size())
            placed[i] = true;
        else
            missing.push_back(PlaceRow(place));
    }
    std::vector<std::string> elsewhere;
    std::string asDrawn;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!placed[i])
            elsewhere.push_back(PlaceRow(drawn[i]));
        asDrawn += "\n    ";
        asDrawn += PlaceRow(drawn[i]);
    }
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "not drawn at these places";
    EXPECT_THAT(elsewhere, ::testing::IsEmpty()) << "drawn at places the table does not give; as drawn:" << asDrawn;
}
