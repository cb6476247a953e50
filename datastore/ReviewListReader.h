// What the review view shows of an inspection's commented steps, read alone:
// the identifier, number, rating, rating type and comment. The rows come in
// the order of CStepTable::SelectWithComments (with a rating:
// SelectWithCommentsRated), ties included; where the engine could not be
// shown to read them in that order, Open refuses and the table is read.
#pragma once

#include "platform/database/DbRowStream.h"
#include "platform/text/CString.h"

class CReviewListReader {
public:
    // On this thread's connection to the inspection database.
    CReviewListReader();

    // Starts the read of the steps with a comment (of that rating, when it is
    // not empty); false when they cannot be read this way.
    bool Open(int inspectionID, const CString& rating);
    // The next step's values into the members; false after the last.
    bool Next();

    int StepID = 0;
    CString StepNumber;
    CString InspectResult;
    CString ResultType;
    CString Comments;

private:
    CDbRowStream m_rows;
};
