// Page "Materials" (dialog 106) of the step sheet, present for a step whose
// template offers materials: one check box per material (ids 9000 + i, in
// columns of nine), "++" to pick several in order, the rating and the step
// buttons. Checking a material marked "+" adds its comment to the step's
// comments; "Other:" takes a free text and a name ending in ":+" an added
// text. A tap also keeps the inspection's MaterialVoids list (the material
// IDs checked in it), which hides comments on the Comments page.
#pragma once

#include <vector>

#include <QCheckBox>

#include "editor/step/StepPage.h"

class QScrollArea;

// A check box of one material; no behaviour of its own.
class CMaterialCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

class CMaterialsPage : public CStepPage {
    Q_OBJECT
public:
    enum { IDD = 106 };
    enum ControlId { IDC_PICK_MATERIALS = 1136 };
    static constexpr int kFirstBoxId = 9000;

    explicit CMaterialsPage(CStepPropertySheet& sheet);
    ~CMaterialsPage() override;

    // The choice list and material IDs of the step template; true when it
    // offers materials.
    bool LoadMaterials(int stepTemplateID);
    void LoadStep(const CStepTable& step) override;
    void SaveStep(CStepTable& step) const override;
    void OnSetActive() override;
    // The boxes from the chosen list (load), or the chosen list from the
    // boxes (save), newly checked "+" materials adding their comments.
    void DoDataExchange(bool save) override;

    // A tap on box i (its state already changed).
    void OnMaterialCheck(int index);
    void OnPickMaterials();
    // Adds or removes the box's material ID in the inspection's MaterialVoids.
    void uUpdateMaterialVoidsField(bool checked, int index);

    const CString& ChoiceList() const { return m_strChoices; }
    const CString& ChosenList() const { return m_strChosen; }
    int BoxCount() const { return static_cast<int>(m_boxes.size()); }
    CMaterialCheckBox& Box(int index) const { return *m_boxes.at(index); }

private:
    void BuildBoxes();
    // The boxes in columns as tall as the page shows.
    void LayoutBoxes();
    void resizeEvent(QResizeEvent* event) override;
    // The box's text set and its width fitted; SetBoxText lays the boxes out
    // again after it.
    void FitBoxToText(CMaterialCheckBox& box, const CString& text);
    void SetBoxText(CMaterialCheckBox& box, const CString& text);
    // The first comment linked to the material, empty when none.
    CString MaterialComment(int index) const;
    // The text added to a ":+" material, asked for with the choices of the
    // picker its comment names; false when none was given.
    bool AskAddedText(int index, CString& added);
    // The material's comment, its placeholders filled, after the working
    // comments.
    void AppendMaterialComment(int index);

    CString m_strChoices;
    CString m_strChosen;
    std::vector<int> m_materialIDs;
    int m_nStepTemplateID = -1;
    int m_nBuiltTemplateID = -1;
    std::vector<CMaterialCheckBox*> m_boxes;
    QScrollArea* m_pArea = nullptr;
    int m_nAreaTemplateHeight = 0;
    QWidget* m_pBoxes;
    QFont m_boxFont;
};
