-- The termite inspections: "FL Termite", which prints the Florida
-- wood-destroying organisms report, and "Termite", which prints the NPMA-33
-- wood destroying insect report. Both forms read their categories and steps
-- by position, so a step's place in its category is its line on the form.
--
-- Identifier block of this set (inspection and rating types 80-89,
-- templates, materials and comments 48000-51999):
--   InspectionType    80 FL Termite, 81 Termite
--   RatingType        80 yes/no, 81 visible evidence, 82 obstructed; a
--                     choice's first column is type * 100 + n
--   CategoryTemplate  48100 + position + 1 (FL Termite), 48200 + position + 1
--                     (Termite); Number 300 + 10 * position, three digits
--                     each, so text order is the form's position order
--   StepTemplate      49000 + position * 100 + n (FL Termite), 50000 +
--                     position * 100 + n (Termite); the number "pp.nn" keeps
--                     every number the same length
--   MaterialTemplate  51000 + n
-- The notice step of FL Termite (position 1, step 13) offers materials whose
-- names hold "inspection" and "treatment": the form marks its two notice
-- boxes from the checked names.

INSERT INTO RatingType (ID, RatingType, RatingTypeField2) VALUES
  (80, 'Yes/No', ''),
  (81, 'Visible Evidence', ''),
  (82, 'Access', '');

INSERT INTO RatingChoices
  (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, CommentFlag, DefaultFlag, ChoiceFlag7, RedFlag) VALUES
  (8001, 80, 'Yes',         -1, -1, -1,  0, 0, 0),
  (8002, 80, 'No',           0,  0,  0, -1, 0, 0),
  (8101, 81, 'No Visible',   0,  0,  0, -1, 0, 0),
  (8102, 81, 'Visible',     -1, -1, -1,  0, 0, -1),
  (8201, 82, 'Accessible',   0,  0,  0, -1, 0, 0),
  (8202, 82, 'Obstructed',  -1, -1, -1,  0, 0, 0);

INSERT INTO InspectionType (ID, InspectionType, TypeField2, TypeField3, TypeField4, ReportStyle, TypeFlag6, TypeNumber7) VALUES
  (80, 'FL Termite', '', '', '', '2 Column', 0, 0),
  (81, 'Termite',    '', '', '', '2 Column', 0, 0);

INSERT INTO CategoryTemplate (ID, Title, Number, TemplateField3, DefComments, FormType, ExcludeFromApplyDefault) VALUES
  (48101, 'Structures Inspected', 300, '', '', 0, 0),
  (48102, 'Report of Findings', 310, '', '', 0, 0),
  (48201, 'Section II - Inspection Findings', 300, '', '', 0, 0),
  (48202, 'Section III - Recommendations', 310, '', '', 0, 0),
  (48203, 'Inspection notes', 320, '', '', 0, 0),
  (48204, 'Section IV - Obstructions and Inaccessible Areas', 330, '', '', 0, 0),
  (48205, 'Section V - Additional Comments and Attachments', 340, '', '', 0, 0);

INSERT INTO StepTemplate (ID, Title, Number, RatingTypeID, StepInfo, Keyword) VALUES
  (49000, 'Specific structures inspected', '00.01', 6, '', ''),
  (49001, 'Structures on property not inspected', '00.02', 6, '', ''),
  (49002, 'Areas of structure(s) not inspected', '00.03', 6, '', ''),
  (49003, 'Reason not inspected', '00.04', 6, '', ''),
  (49100, 'Visible evidence of wood-destroying organisms', '01.01', 80, '', ''),
  (49101, 'Locations of the evidence', '01.02', 6, '', ''),
  (49102, 'Live wood-destroying organisms', '01.03', 80, '', ''),
  (49103, 'Locations of live organisms', '01.04', 6, '', ''),
  (49104, 'Visible damage', '01.05', 80, '', ''),
  (49105, 'Locations of the damage', '01.06', 6, '', ''),
  (49106, 'Evidence of previous treatment', '01.07', 80, '', ''),
  (49107, 'Treated at time of inspection', '01.08', 80, '', ''),
  (49108, 'Organisms treated', '01.09', 6, '', ''),
  (49109, 'Pesticide used', '01.10', 6, '', ''),
  (49110, 'Treated by this company (date of treatment)', '01.11', 80, '', ''),
  (49111, 'Common name of organisms', '01.12', 6, '', ''),
  (49112, 'Common name of pesticide', '01.13', 6, '', ''),
  (49113, 'Notice affixed', '01.14', 6, '', ''),
  (49114, 'Location of notice(s)', '01.15', 6, '', ''),
  (49115, 'Comments', '01.16', 6, '', ''),
  (49116, 'Send report also to', '01.17', 6, '', ''),
  (50000, 'Evidence of wood destroying insects', '00.01', 81, '', ''),
  (50001, 'Live insects', '00.02', 80, '', ''),
  (50002, 'Dead insects, parts, frass, tubes, exit holes, staining', '00.03', 80, '', ''),
  (50003, 'Visible damage', '00.04', 80, '', ''),
  (50004, 'Previous treatment', '00.05', 80, '', ''),
  (50100, 'Treatment recommended', '01.01', 80, '', ''),
  (50200, 'Notes', '02.01', 6, '', ''),
  (50300, 'Basement', '03.01', 82, '', ''),
  (50301, 'Crawl Space', '03.02', 82, '', ''),
  (50302, 'Main Level', '03.03', 82, '', ''),
  (50303, 'Attic', '03.04', 82, '', ''),
  (50304, 'Garage', '03.05', 82, '', ''),
  (50305, 'Exterior', '03.06', 82, '', ''),
  (50306, 'Porch', '03.07', 82, '', ''),
  (50307, 'Addition', '03.08', 82, '', ''),
  (50308, 'Other', '03.09', 82, '', ''),
  (50400, 'Additional comments', '04.01', 6, '', ''),
  (50401, 'Attachments', '04.02', 6, '', '');

-- The notice step's choices; the form looks for "inspection" and "treatment".
INSERT INTO MaterialTemplate (ID, StepID, MaterialName, MaterialOrder, CommentsExist, DefaultMaterial, PicturePath) VALUES
  (51001, 49113, 'Notice of inspection', 1, 0, 0, ''),
  (51002, 49113, 'Notice of treatment', 2, 0, 0, '');

-- Each category lists its own block of steps, in step number order.
INSERT INTO CategoryStep (CategoryID, StepID)
  SELECT 48101 + (ID - 49000) / 100, ID FROM StepTemplate WHERE ID BETWEEN 49000 AND 49199 ORDER BY ID;
INSERT INTO CategoryStep (CategoryID, StepID)
  SELECT 48201 + (ID - 50000) / 100, ID FROM StepTemplate WHERE ID BETWEEN 50000 AND 50499 ORDER BY ID;

-- Each type lists its form's categories, in position order.
INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID)
  SELECT 80, ID FROM CategoryTemplate WHERE ID BETWEEN 48101 AND 48102 ORDER BY Number;
INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID)
  SELECT 81, ID FROM CategoryTemplate WHERE ID BETWEEN 48201 AND 48205 ORDER BY Number;
