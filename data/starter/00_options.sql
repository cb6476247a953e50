-- The single settings row of the starter template set.
-- Booleans are stored as the handheld stores them: -1 true, 0 false.
-- Multi-line texts keep the handheld's CR LF line ends (char(13, 10)).
INSERT INTO Options (
  YesNo0, YesNo1, YesNo2, YesNo3,                 -- company info, not-present page, incomplete alert, custom footer
  String4,                                        -- footer text
  String5,                                        -- legal text
  String6,                                        -- definitions of terms
  String7,                                        -- materials delimiter
  DataVersion, SummaryDisclaimer,
  ColumnWidth1, ColumnWidth2, ColumnWidth3, ColumnWidth4, ColumnWidth5,
  OptionsID, ReportIcon, ReportFontSize,
  UserName, Pswrd, IPAddress, Port,
  StepSpacing, PrintTOC, DefaultPath,
  String25, String26, String27, String28,         -- custom labels 1-4 (empty: built-in captions)
  String29, String30, String31, String32,         -- custom labels 5-8
  NextPictNumber, HideRatings,
  YesNo35, YesNo36, YesNo37,                      -- section breaks, blank line between comments, step numbers
  DefStepTab, ReportFontName, DefaultPictCardPath)
VALUES (
  -1, 0, -1, -1,
  'This report is prepared for the exclusive use of the client named on its first page.',
  'SCOPE OF THE INSPECTION' || char(13, 10) ||
  'The inspection is a visual examination of the readily accessible systems and components of the home ' ||
  'on the date of the inspection. It is not technically exhaustive, and no dismantling, destructive testing ' ||
  'or moving of furniture, stored goods or finishes is done.' || char(13, 10) || char(13, 10) ||
  'LIMITATIONS' || char(13, 10) ||
  'The inspection does not cover concealed or latent defects, code compliance, environmental hazards ' ||
  '(such as radon, mold, asbestos or lead), wood-destroying insects, pools, outbuildings, security systems ' ||
  'or the remaining life of any component. The report is not a warranty or guarantee of any kind.' || char(13, 10) || char(13, 10) ||
  'Any repairs should be done by qualified, licensed contractors, and the client should obtain further ' ||
  'evaluation of the items noted in this report before the end of the inspection contingency period.',
  'DEFINITIONS OF TERMS' || char(13, 10) ||
  'Satisfactory - The item was functioning as intended and showed no more than normal wear.' || char(13, 10) ||
  'Marginal - The item works but shows wear or deficiencies; repair or upkeep should be planned.' || char(13, 10) ||
  'Poor - The item is not working as intended or needs repair or replacement now.' || char(13, 10) ||
  'Safety Hazard - The item is a risk of injury or harm and should be corrected without delay.' || char(13, 10) ||
  'Not Inspected - The item was not inspected; the reason is given in the comments.' || char(13, 10) ||
  'Not Present - The item does not exist in this home.',
  ', ',
  '5.0',
  'This summary lists only the items the inspector considered most significant. It is not a substitute ' ||
  'for reading the whole report, and items not listed here may also need attention.',
  0.6, 1.4, 1.2, 1.0, 2.8,
  1, NULL, 10,
  '', '', '', 0,
  1, 0, '\My Documents',
  '', '', '', '',
  '', '', '', '',
  1, 0,
  0, -1, -1,
  1, 'Times New Roman', '\Storage Card\');
