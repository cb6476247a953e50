// The fixed wording of the relocation form: its footer, the paragraphs of
// the first page, the status definitions, the long questions of the rated
// pages and the summary page's instruction. Each is RTF text, written as it
// stands.
#pragma once

extern const wchar_t kRelocationFooterLine[];
extern const wchar_t kRelocationPurpose[];
extern const wchar_t kRelocationObjective[];
extern const wchar_t kRelocationDefinition[];
extern const wchar_t kRelocationGuidelines[];

// The rating instruction, the four box definitions and the remarks rule, in
// order.
extern const wchar_t* const kRelocationStatusDefinitions[6];

extern const wchar_t kRelocationServiceQuestion[];
extern const wchar_t kRelocationWellFlowQuestion[];
extern const wchar_t kRelocationWellFlowRequest[];
extern const wchar_t kRelocationHazardQuestion[];
extern const wchar_t kRelocationCertification[];
extern const wchar_t kRelocationSummaryInstruction[];
