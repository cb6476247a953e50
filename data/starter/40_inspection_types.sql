-- Inspection types (document types) of the residential set, one per report
-- layout, all listing the same categories. Identifiers 1-9 belong to this
-- set; the first type is the one the options fall back on for default
-- column widths. Type comments that begin with "[*" are added to an
-- inspection's general comment when the type is chosen (the "[...]" part is
-- dropped); the others are offered in the general comment editor.
-- Comment identifiers 14000-14099.

INSERT INTO InspectionType (ID, InspectionType, TypeField2, TypeField3, TypeField4, ReportStyle, TypeFlag6, TypeNumber7) VALUES
  (1, 'Residential 4 Column',  '', '', '', '4 Column',        0, 0),
  (2, 'Residential 3 Column',  '', '', '', '3 Column',        0, 0),
  (3, 'Residential 2 Column',  '', '', '', '2 Column',        0, 0),
  (4, 'Residential French',    '', '', '', '2 Column French', 0, 0),
  (5, 'Residential Narrative', '', '', '', 'Narrative',       0, 0);

-- Every residential type lists every residential category, in number order.
INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID)
  SELECT InspectionType.ID, CategoryTemplate.ID
  FROM InspectionType CROSS JOIN CategoryTemplate
  WHERE InspectionType.ID BETWEEN 1 AND 5 AND CategoryTemplate.ID BETWEEN 101 AND 115
  ORDER BY InspectionType.ID, CategoryTemplate.Number;

INSERT INTO Comments (ID, CommentField1, Comments, Rating, GroupName, PicturePath, VoidFlag) VALUES
  (14001, 0, '[*1] This report describes the visible condition of the home on the day of the inspection.', '', 'General', '', 0),
  (14002, 0, '[*2] Please read the whole report, including the limitations, before closing.', '', 'General', '', 0),
  (14003, 0, 'The client attended the inspection and the findings were discussed on site.', '', 'General', '', 0),
  (14004, 0, 'The home was vacant; some systems had not been used for a while, so leaks may appear once they are used again.', '', 'General', '', 0),
  (14005, 0, 'Rain during the inspection gave a good view of how the roof and the drainage handle water.', '', 'Weather', '', 0),
  (14011, 0, '[*1] Ce rapport décrit l''état visible de la maison le jour de l''inspection.', '', 'Général', '', 0),
  (14012, 0, '[*2] Veuillez lire le rapport en entier, y compris les limites, avant la signature.', '', 'Général', '', 0),
  (14013, 0, 'Le client était présent et les constatations ont été discutées sur place.', '', 'Général', '', 0);

INSERT INTO InspectionTypeComment (InspectionTypeID, CommentID) VALUES
  (1, 14001), (1, 14002), (1, 14003), (1, 14004), (1, 14005),
  (2, 14001), (2, 14002), (2, 14003), (2, 14004), (2, 14005),
  (3, 14001), (3, 14002), (3, 14003), (3, 14004), (3, 14005),
  (4, 14011), (4, 14012), (4, 14013),
  (5, 14001), (5, 14002), (5, 14003), (5, 14004), (5, 14005);
