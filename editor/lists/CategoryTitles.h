// Every report prints only the first category of a title (titles compare
// exactly, letter case included), so no two categories of one inspection
// may share a title: the second one's findings would be missing from the
// client's report.
#pragma once

#include <vector>

#include "platform/text/CString.h"

// The first of the titles that a category of the inspection other than
// exceptCategoryID already has, or that comes twice among the titles
// themselves; empty when each is free.
CString FirstTakenCategoryTitle(int inspectionID, int exceptCategoryID, const std::vector<CString>& titles);

// Says that the title is taken and what was therefore not done.
void SayCategoryTitleTaken(const CString& title, const CString& notDone);
