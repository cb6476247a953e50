// Dialog 203: the inspections staged by an import, one line each, from which
// the user picks the source of a merge. It changes nothing in the database.
#pragma once

#include "common/ui/HandheldDialog.h"

class QListWidget;

class CMergeInspectionDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 203 };
    enum ControlId { IDC_STAGED_LIST = 1104 };

    explicit CMergeInspectionDlg(QWidget* parent = nullptr);

    // The InspectionID of the line chosen last, in decimal; the caller sets
    // "-1" before DoModal, and it stays so while no line is chosen.
    CString m_ChosenID;

    // Where the columns of a line start, in dialog units.
    static constexpr int kTabStops[] = {0, 25, 60, 110, 170};

protected:
    bool OnInitDialog() override;
    void OnSelchangeList();

private:
    QListWidget* m_list;
};

// The line of one staged inspection: ID, client name, dwelling address,
// city/state/zip and Doc #, separated by tabs.
class CMergeInspectionTable;
CString StagedInspectionLine(const CMergeInspectionTable& staged);
