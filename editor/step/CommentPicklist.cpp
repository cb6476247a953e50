/*
 * Builds the list of prepared comments for a step template and tells which entries a rating lets
 * through. The inspection's checked materials are first turned into a set of hidden comment IDs.
 * The remaining comments are then read group by group, each run being sorted on its own below its
 * header.
 */
#include "editor/step/CommentPicklist.h"

#include <algorithm>
#include <set>

#include <QString>

#include "common/Conversions.h"
#include "common/TextLists.h"
#include "datastore/CommentsTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/VoidCommentsTable.h"

const wchar_t g_strGroupMarker[] = L"********";

namespace {

// The comments hidden by the materials checked in the inspection.
std::set<int> VoidCommentIDs(int inspectionID)
{
    CInspectionTable inspection;
    inspection.SelectByID(inspectionID);
    if (inspection.GetRecordCount() == 0)
        return {};
    inspection.GetRow(0);
    CStringArray materialIDs;
    SplitString(inspection.MaterialVoids, materialIDs, L";");
    // Empty parts are skipped, so "3;;7" gives the materials 3 and 7.
    std::set<int> materials;
    for (int i = 0; i < materialIDs.GetSize(); ++i)
        if (!materialIDs[i].IsEmpty())
            materials.insert(StringToLong(materialIDs[i]));
    std::set<int> comments;
    if (materials.empty())
        return comments;
    CVoidCommentsTable voids;
    voids.Open();
    for (int i = 0, count = voids.GetRecordCount(); i < count; ++i) {
        voids.GetRow(i);
        if (materials.count(voids.MaterialID))
            comments.insert(voids.CommentID);
    }
    return comments;
}

bool StartsWithBracket(const CString& text)
{
    return text.Left(1) == L"[";
}

}  // namespace

bool PicklistTextBefore(const CString& a, const CString& b)
{
    // When just one of the two starts with a bracket, the answer is whether that one is a, which
    // keeps the order strict as stable_sort requires.
    if (StartsWithBracket(a) != StartsWithBracket(b))
        return StartsWithBracket(a);
    return a.ToQString() < b.ToQString();  // UTF-16 code units
}

std::vector<PicklistEntry> BuildCommentPicklist(int stepTemplateID, int inspectionID)
{
    const std::set<int> hidden = VoidCommentIDs(inspectionID);
    CCommentsTable comments;
    comments.SelectByStepGrouped(stepTemplateID);
    std::vector<PicklistEntry> entries;
    CString group;
    // Index of the first entry of the current run. It is set after the header is pushed, so
    // sorting never moves a header.
    size_t runStart = 0;
    const auto sortRun = [&entries, &runStart] {
        std::stable_sort(entries.begin() + runStart, entries.end(), [](const PicklistEntry& a, const PicklistEntry& b) {
            return PicklistTextBefore(a.text, b.text);
        });
    };
    for (int i = 0, count = comments.GetRecordCount(); i < count; ++i) {
        comments.GetRow(i);
        // Hidden comments are skipped before the group test, so a group with all its comments
        // hidden gets no header.
        if (hidden.count(comments.ID))
            continue;
        // The group starts out empty, so leading ungrouped comments cause no header. Rows of one
        // group must be adjacent, or its header would appear twice.
        if (comments.GroupName != group) {
            sortRun();
            group = comments.GroupName;
            entries.push_back({g_strGroupMarker + group + g_strGroupMarker, L"<<" + group + L">>", true});
            runStart = entries.size();
        }
        entries.push_back({comments.Comments, comments.Rating, false});
    }
    // The loop sorts a run when the next group begins, so the last run is sorted here.
    sortRun();
    return entries;
}

bool ShowsForRating(const PicklistEntry& entry, const CString& rating)
{
    return rating.IsEmpty() || entry.header || entry.rating.IsEmpty() || entry.rating == rating;
}
