-- Rating types and their choices.
-- Identifiers: RatingType 1-9; a choice's first column is type * 10 + n.
-- Choices are offered in the order of this table.
-- Flags: -1 set, 0 clear. Bold and red choices stand out in the reports,
-- summary choices go to the summary report, the default choice is what
-- "apply defaults" gives an unrated step, and a comment choice opens the
-- step's comments as soon as it is picked in the step grid.

INSERT INTO RatingType (ID, RatingType, RatingTypeField2) VALUES
  (1, 'Condition', ''),
  (2, 'Function', ''),
  (3, 'Presence', ''),
  (4, 'Informational', ''),
  (5, 'Moisture', ''),
  (6, 'No Rating', '');   -- a type without choices

INSERT INTO RatingChoices
  (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, CommentFlag, DefaultFlag, ChoiceFlag7, RedFlag) VALUES
  (11, 1, 'Satisfactory',   0,  0,  0, -1, 0,  0),
  (12, 1, 'Marginal',      -1, -1,  0,  0, 0,  0),
  (13, 1, 'Poor',          -1, -1, -1,  0, 0, -1),
  (14, 1, 'Safety Hazard', -1, -1, -1,  0, 0, -1),
  (15, 1, 'Not Inspected',  0,  0, -1,  0, 0,  0),
  (16, 1, 'Omit',           0,  0,  0,  0, 0,  0),

  (21, 2, 'Functional',     0,  0,  0, -1, 0,  0),
  (22, 2, 'Needs Service', -1, -1,  0,  0, 0,  0),
  (23, 2, 'Not Functional',-1, -1, -1,  0, 0, -1),
  (24, 2, 'Not Tested',     0,  0, -1,  0, 0,  0),
  (25, 2, 'Omit',           0,  0,  0,  0, 0,  0),

  (31, 3, 'Present',        0,  0,  0, -1, 0,  0),
  (32, 3, 'Not Present',    0,  0,  0,  0, 0,  0),
  (33, 3, 'Missing',       -1, -1, -1,  0, 0, -1),
  (34, 3, 'Omit',           0,  0,  0,  0, 0,  0),

  (41, 4, 'Noted',          0,  0,  0, -1, 0,  0),
  (42, 4, 'See Comments',  -1,  0, -1,  0, 0,  0),
  (43, 4, 'Omit',           0,  0,  0,  0, 0,  0),

  (51, 5, 'Dry',            0,  0,  0, -1, 0,  0),
  (52, 5, 'Damp',          -1, -1, -1,  0, 0,  0),
  (53, 5, 'Active Leak',   -1, -1, -1,  0, 0, -1),
  (54, 5, 'Not Visible',    0,  0,  0,  0, 0,  0),
  (55, 5, 'Omit',           0,  0,  0,  0, 0,  0);
