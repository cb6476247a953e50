// Brings the tables of both databases up to the structure this program binds:
// every table is created when missing and gains the columns it lacks, and
// the identifier columns get the indexes they lack (IdentifierIndexes.h).
#pragma once

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

// Where the update shows how far it got (start-up puts it in a progress
// window with the range 0 to STRUCTURE_UPDATE_STEPS, step 1).
class CStructureProgress {
public:
    virtual ~CStructureProgress() = default;
    virtual void SetStatus(const CString& tableName) = 0;
    // One table done; also keeps the screen alive.
    virtual void StepIt() = 0;
};

constexpr int STRUCTURE_UPDATE_STEPS = 22;

// Runs the structure check on the 22 tables in their fixed order. TRUE when
// every table is up to date; otherwise, from the first table that could not
// be brought up to date, the changes of both databases are rolled back, one
// message says so and FALSE is returned, so the structure version is not
// recorded. Structure errors end the process.
BOOL UpdateStructure(CStructureProgress* progress = nullptr);
