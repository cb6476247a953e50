-- Texas inspection: the inspection type whose reports follow the Texas Real
-- Estate Commission's property inspection report (form REI 7A-0), its rating
-- type, categories, steps, materials and comments.
--
-- Identifier block of this set: inspection and rating types 20-29;
-- templates, materials and comments 24000-27999:
--   CategoryTemplate  24000 + kk                 Number 300 + 10 * (kk - 1)
--   StepTemplate      24000 + kk * 100 + n       step n of category kk, numbered "nn"
--                                                (the item rows of the report hold two characters)
--   MaterialTemplate  25000 + kk * 100 + n
--   Comments          26000 + kk * 100 + n
--
-- Every step's keyword is its major system on the form: the section number
-- ("1" structural systems ... "6" optional systems), the item letter, "-"
-- and the name the item list prints ("1A-Foundation"); "0-" marks general
-- information, printed on the cover page. A keyword with "*" is a sub-item
-- with check boxes of its own; it must sort after its item's first step
-- ("1A-Foundation", then "1A-Pier and Beam*", "1A-Slab*"). A step without a
-- keyword would read as "Other", which no item of the form holds.
-- The ratings begin with the letters of the form's check boxes and a blank:
-- "I " inspected, "NI " not inspected, "NP " not present, "R " in need of
-- repair (which also counts as inspected), "C " a comment on an inspected
-- item.

INSERT INTO RatingType (ID, RatingType, RatingTypeField2) VALUES
  (20, 'TREC', '');

INSERT INTO RatingChoices
  (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, CommentFlag, DefaultFlag, ChoiceFlag7, RedFlag) VALUES
  (201, 20, 'I Inspected',       0,  0,  0, -1, 0,  0),
  (202, 20, 'NI Not Inspected',  0,  0, -1,  0, 0,  0),
  (203, 20, 'NP Not Present',    0,  0,  0,  0, 0,  0),
  (204, 20, 'R Repair',         -1, -1, -1,  0, 0, -1),
  (205, 20, 'C Comment',         0,  0, -1,  0, 0,  0),
  (206, 20, 'Omit',              0,  0,  0,  0, 0,  0);

INSERT INTO InspectionType (ID, InspectionType, TypeField2, TypeField3, TypeField4, ReportStyle, TypeFlag6, TypeNumber7) VALUES
  (20, 'Texas', '', '', '', '2 Column', 0, 0);

INSERT INTO CategoryTemplate (ID, Title, Number, TemplateField3, DefComments, FormType, ExcludeFromApplyDefault) VALUES
  (24001, 'General Information',                                  300, '', '', 0, -1),
  (24002, 'Structural Systems',                                   310, '', '', 0, 0),
  (24003, 'Electrical Systems',                                   320, '', '', 0, 0),
  (24004, 'Heating, Ventilation and Air Conditioning Systems',    330, '', '', 0, 0),
  (24005, 'Plumbing System',                                      340, '', '', 0, 0),
  (24006, 'Appliances',                                           350, '', '', 0, 0),
  (24007, 'Optional Systems',                                     360, '', '', 0, 0);

INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID)
  SELECT 20, ID FROM CategoryTemplate WHERE ID BETWEEN 24001 AND 24007 ORDER BY Number;

INSERT INTO StepTemplate (ID, Title, Number, RatingTypeID, StepInfo, Keyword) VALUES
  -- 01 General Information
  (24101, 'Present at Inspection',          '01', 20, 'Who attended the inspection: the client, the agents, the seller.', '0-Present at Inspection'),
  (24102, 'Building Status',                '02', 20, '', '0-Building Status'),
  (24103, 'Weather Conditions',             '03', 20, '', '0-Weather Conditions'),
  (24104, 'Approximate Age',                '04', 20, '', '0-Approximate Age'),

  -- 02 Structural Systems
  (24201, 'Foundation Type',                '01', 20, 'Name the foundation type and give an opinion on its performance; the form makes the opinion mandatory.', '1A-Foundation'),
  (24202, 'Pier and Beam',                  '02', 20, 'If a crawl space was not entered, say why.', '1A-Pier and Beam*'),
  (24203, 'Slab',                           '03', 20, '', '1A-Slab*'),
  (24204, 'Grading and Drainage',           '04', 20, 'The ground should slope away from the house; note standing water and gutter discharge.', '1B-Grading and Drainage'),
  (24205, 'Roof Covering',                  '05', 20, 'Report how the roof was inspected when it could not be walked.', '1C-Roof Covering'),
  (24206, 'Roof Viewed From',               '06', 20, '', '1C-Roof Viewed From'),
  (24207, 'Roof Structure and Attic',       '07', 20, 'Report how the attic was inspected when it could not be entered.', '1D-Roof Structure and Attic'),
  (24208, 'Walls',                          '08', 20, '', '1E-Walls'),
  (24209, 'Ceilings and Floors',            '09', 20, '', '1F-Ceilings and Floors'),
  (24210, 'Doors',                          '10', 20, '', '1G-Doors'),
  (24211, 'Windows',                        '11', 20, '', '1H-Windows'),
  (24212, 'Fireplace and Chimney',          '12', 20, '', '1I-Fireplace and Chimney'),
  (24213, 'Porches, Decks and Carports',    '13', 20, '', '1J-Porches, Decks and Carports'),
  (24214, 'Other Structural',               '14', 20, '', '1K-Other Structural'),

  -- 03 Electrical Systems
  (24301, 'Service Entrance and Panels',    '01', 20, '', '2A-Service Entrance and Panels'),
  (24302, 'Service Type',                   '02', 20, '', '2A-Service Type'),
  (24303, 'Branch Circuits',                '03', 20, 'Report the lack of ground fault circuit protection where it is required.', '2B-Branch Circuits'),
  (24304, 'Wiring Type',                    '04', 20, '', '2B-Wiring Type'),

  -- 04 Heating, Ventilation and Air Conditioning Systems
  (24401, 'Heating Equipment',              '01', 20, 'Give the type and the energy source.', '3A-Heating Equipment'),
  (24402, 'Cooling Equipment',              '02', 20, 'Give the type and the energy source.', '3B-Cooling Equipment'),
  (24403, 'Ducts and Vents',                '03', 20, '', '3C-Ducts and Vents'),

  -- 05 Plumbing System
  (24501, 'Water Supply and Fixtures',      '01', 20, '', '4A-Water Supply and Fixtures'),
  (24502, 'Drains, Wastes, Vents',          '02', 20, '', '4B-Drains, Wastes, Vents'),
  (24503, 'Water Heating Equipment',        '03', 20, 'Give the energy source; report the hazards the commission''s rules list.', '4C-Water Heating Equipment'),
  (24504, 'Hydro-Therapy Equipment',        '04', 20, '', '4D-Hydro-Therapy Equipment'),

  -- 06 Appliances
  (24601, 'Dishwasher',                     '01', 20, '', '5A-Dishwasher'),
  (24602, 'Food Waste Disposer',            '02', 20, '', '5B-Food Waste Disposer'),
  (24603, 'Range Hood',                     '03', 20, '', '5C-Range Hood'),
  (24604, 'Ranges, Ovens, Cooktops',        '04', 20, '', '5D-Ranges, Ovens, Cooktops'),
  (24605, 'Microwave',                      '05', 20, '', '5E-Microwave'),
  (24606, 'Trash Compactor',                '06', 20, '', '5F-Trash Compactor'),
  (24607, 'Bathroom Exhaust Fans',          '07', 20, '', '5G-Bathroom Exhaust Fans'),
  (24608, 'Whole House Vacuum',             '08', 20, '', '5H-Whole House Vacuum'),
  (24609, 'Garage Door Operators',          '09', 20, 'Test the safety reverse.', '5I-Garage Door Operators'),
  (24610, 'Door Bell and Chimes',           '10', 20, '', '5J-Door Bell and Chimes'),
  (24611, 'Dryer Vents',                    '11', 20, '', '5K-Dryer Vents'),
  (24612, 'Other Built-in Appliances',      '12', 20, '', '5L-Other Built-in Appliances'),

  -- 07 Optional Systems
  (24701, 'Lawn Sprinklers',                '01', 20, '', '6A-Lawn Sprinklers'),
  (24702, 'Swimming Pool and Equipment',    '02', 20, '', '6B-Swimming Pool and Equipment'),
  (24703, 'Outbuildings',                   '03', 20, '', '6C-Outbuildings'),
  (24704, 'Outdoor Cooking Equipment',      '04', 20, 'Give the energy source.', '6D-Outdoor Cooking Equipment'),
  (24705, 'Gas Lines',                      '05', 20, '', '6E-Gas Lines'),
  (24706, 'Water Well',                     '06', 20, 'Give the type of pump and of storage equipment; recommend a coliform analysis.', '6F-Water Well'),
  (24707, 'Septic System',                  '07', 20, '', '6G-Septic System'),
  (24708, 'Security System',                '08', 20, '', '6H-Security System'),
  (24709, 'Fire Protection Equipment',      '09', 20, '', '6I-Fire Protection Equipment');

INSERT INTO CategoryStep (CategoryID, StepID)
  SELECT 24000 + (ID - 24000) / 100, ID FROM StepTemplate
  WHERE ID BETWEEN 24101 AND 24799 ORDER BY ID;

INSERT INTO MaterialTemplate (ID, StepID, MaterialName, MaterialOrder, CommentsExist, DefaultMaterial, PicturePath) VALUES
  (25101, 24101, 'Client',                 1, 0, -1, ''),
  (25102, 24101, 'Buyer''s agent',         2, 0,  0, ''),
  (25103, 24101, 'Seller',                 3, 0,  0, ''),
  (25104, 24101, 'Other:',                 4, 0,  0, ''),
  (25105, 24102, 'Occupied',               1, 0,  0, ''),
  (25106, 24102, 'Vacant',                 2, 0,  0, ''),
  (25107, 24103, 'Clear',                  1, 0,  0, ''),
  (25108, 24103, 'Cloudy',                 2, 0,  0, ''),
  (25109, 24103, 'Rain',                   3, 0,  0, ''),
  (25201, 24201, 'Slab on grade',          1, 0, -1, ''),
  (25202, 24201, 'Pier and beam',          2, 0,  0, ''),
  (25203, 24201, 'Other:',                 3, 0,  0, ''),
  (25204, 24205, 'Composition shingle',    1, 0, -1, ''),
  (25205, 24205, 'Metal',                  2, 0,  0, ''),
  (25206, 24205, 'Tile',                   3, 0,  0, ''),
  (25207, 24206, 'Walked the roof',        1, 0, -1, ''),
  (25208, 24206, 'Ladder at the eaves',    2, 0,  0, ''),
  (25209, 24206, 'Ground with binoculars', 3, 0,  0, ''),
  (25301, 24302, 'Overhead',               1, 0,  0, ''),
  (25302, 24302, 'Underground',            2, 0, -1, ''),
  (25303, 24304, 'Copper',                 1, 0, -1, ''),
  (25304, 24304, 'Aluminum',               2, 0,  0, ''),
  (25401, 24401, 'Gas furnace',            1, 0, -1, ''),
  (25402, 24401, 'Electric heat pump',     2, 0,  0, ''),
  (25403, 24402, 'Central electric',       1, 0, -1, ''),
  (25404, 24402, 'Heat pump',              2, 0,  0, ''),
  (25501, 24503, 'Gas',                    1, 0, -1, ''),
  (25502, 24503, 'Electric',               2, 0,  0, ''),
  (25701, 24706, 'Submersible pump',       1, 0,  0, ''),
  (25702, 24706, 'Pressure tank',          2, 0,  0, '');

INSERT INTO Comments (ID, CommentField1, Comments, Rating, GroupName, PicturePath, VoidFlag) VALUES
  (26201, 0, 'In the inspector''s opinion the foundation is performing the function intended; no significant movement was seen.', 'I Inspected', 'Performance', '', 0),
  (26202, 0, 'Cracks and sloping floors show that the foundation has moved; an evaluation by a structural engineer is recommended.', 'R Repair', 'Performance', '', 0),
  (26203, 0, 'The crawl space was not entered because ^(the access was blocked,there was standing water,the clearance was too low)^.', 'NI Not Inspected', 'Limitations', '', 0),
  (26204, 0, 'The ground slopes toward the foundation at the ^Location^; regrade it so water drains away.', 'R Repair', 'Drainage', '', 0),
  (26205, 0, 'The roof was viewed from the ground with binoculars because it was ^(wet,too steep,too high)^.', 'C Comment', 'Limitations', '', 0),
  (26206, 0, 'Shingles are missing or damaged; repair by a qualified roofing contractor is recommended.', 'R Repair', 'Condition', '', 0),
  (26301, 0, 'Receptacles in the ^Location^ lack ground fault circuit protection.', 'R Repair', 'Safety', '', 0),
  (26501, 0, 'The water heater''s relief valve drain line is missing.', 'R Repair', 'Safety', '', 0);

INSERT INTO StepComment (StepID, CommentID) VALUES
  (24201, 26201), (24201, 26202), (24202, 26203), (24204, 26204), (24206, 26205), (24205, 26206),
  (24303, 26301), (24503, 26501);
