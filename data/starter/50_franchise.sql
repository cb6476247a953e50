-- Franchise inspections: the rated "RatingType" inspection type with its
-- rating type, categories, steps, materials and comments, and the
-- "BW Buyers Inspection" type written as a full narrative.
--
-- Identifier block of this set: inspection types and rating types 10-19;
-- templates, materials and comments 20000-23999, by category kk (01-08):
--   CategoryTemplate  20000 + kk          Number 300 + 10 * kk
--   StepTemplate      20000 + kk * 100 + step number in the category
--   MaterialTemplate  21000 + kk * 100 + n
--   Comments          22000 + kk * 100 + n; 22000-22099 the type comments
--
-- The franchise report reads the GENERAL CONDITIONS category for the
-- property details of its first pages: its first six steps, in this order,
-- give the description, the reported age, the people present, the status,
-- the temperature and the weather, and its seventh step, "Supplemental",
-- the supplemental-information table. GENERAL CONDITIONS is no section of
-- its own. In every other category a step titled "Limitations" fills the
-- section's LIMITATIONS line and a step titled "Supplemental" its
-- supplemental table; the text of a comment before "---" goes to the
-- section's description row.

INSERT INTO RatingType (ID, RatingType, RatingTypeField2) VALUES
  (10, 'Franchise Rating', ''),
  (11, 'Franchise Details', '');   -- no choices: the details and notes steps

INSERT INTO RatingChoices
  (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, CommentFlag, DefaultFlag, ChoiceFlag7, RedFlag) VALUES
  (101, 10, 'Satisfactory',    0,  0,  0, -1, 0,  0),
  (102, 10, 'Fair',           -1, -1,  0,  0, 0,  0),
  (103, 10, 'Poor/Defective', -1, -1, -1,  0, 0, -1),
  (104, 10, 'Not Applicable',  0,  0,  0,  0, 0,  0),
  (105, 10, 'Not Inspected',   0,  0, -1,  0, 0,  0);

INSERT INTO InspectionType (ID, InspectionType, TypeField2, TypeField3, TypeField4, ReportStyle, TypeFlag6, TypeNumber7) VALUES
  (10, 'RatingType',           '', '', '', '2 Column',       0, 0),
  (11, 'BW Buyers Inspection', '', '', '', 'Full Narrative', 0, 0);

INSERT INTO CategoryTemplate (ID, Title, Number, TemplateField3, DefComments, FormType, ExcludeFromApplyDefault) VALUES
  (20001, 'GENERAL CONDITIONS', 310, '', '', 0, -1),
  (20002, 'ROOF',               320, '', 'Roof coverings are checked from the ground, from a ladder at the eaves or from the roof surface where it is safe to walk.', 0, 0),
  (20003, 'EXTERIOR',           330, '', 'Exterior surfaces are checked from the ground; the condition of hidden framing cannot be judged.', 0, 0),
  (20004, 'STRUCTURE',          340, '', '', 0, 0),
  (20005, 'ELECTRICAL',         350, '', 'Only a sample of receptacles and switches is tested.', 0, 0),
  (20006, 'HEATING AND COOLING',360, '', 'Heat exchangers are largely concealed and cannot be fully checked without taking the unit apart.', 0, 0),
  (20007, 'PLUMBING',           370, '', 'Drain lines under slabs and inside walls are not visible.', 0, 0),
  (20008, 'INTERIOR',           380, '', '', 0, 0);

-- The rated type lists the franchise categories; the buyers inspection
-- lists the residential ones (see 30_residential_categories.sql).
INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID)
  SELECT 10, ID FROM CategoryTemplate WHERE ID BETWEEN 20001 AND 20008 ORDER BY Number;
INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID)
  SELECT 11, ID FROM CategoryTemplate WHERE ID BETWEEN 101 AND 115 ORDER BY Number;

INSERT INTO StepTemplate (ID, Title, Number, RatingTypeID, StepInfo, Keyword) VALUES
  -- 01 GENERAL CONDITIONS: the property details, in the order the report reads them
  (20101, 'Description',             '01.01', 11, 'The kind of building, its stories and its use.', ''),
  (20102, 'Reported/ Estimated Age', '01.02', 11, 'The age the seller or agent reported, or your estimate.', ''),
  (20103, 'People Present',          '01.03', 11, '', ''),
  (20104, 'Status',                  '01.04', 11, 'Occupied, vacant or being renovated; utilities on or off.', ''),
  (20105, 'Approx. Temperature',     '01.05', 11, '', ''),
  (20106, 'Weather/ Conditions',     '01.06', 11, '', ''),
  (20107, 'Supplemental',            '01.07', 11, 'Check each service ordered besides the inspection; the report lists them on its first pages.', ''),
  -- 02 ROOF
  (20201, 'Roof Covering',           '02.01', 10, 'Note the kind of covering, its layers and its approximate age.', 'Roof'),
  (20202, 'Flashing',                '02.02', 10, '', 'Roof'),
  (20203, 'Gutters and Downspouts',  '02.03', 10, '', 'Roof'),
  (20204, 'Limitations',             '02.04', 11, 'What kept you from seeing all of the roof.', ''),
  (20205, 'Supplemental',            '02.05', 11, '', ''),
  -- 03 EXTERIOR
  (20301, 'Wall Covering',           '03.01', 10, '', 'Exterior'),
  (20302, 'Trim and Eaves',          '03.02', 10, '', 'Exterior'),
  (20303, 'Doors and Windows',       '03.03', 10, '', 'Exterior'),
  (20304, 'Grading and Drainage',    '03.04', 10, 'The ground should slope away from the house about six inches in the first ten feet.', 'Grounds'),
  (20305, 'Limitations',             '03.05', 11, '', ''),
  (20306, 'Supplemental',            '03.06', 11, '', ''),
  -- 04 STRUCTURE
  (20401, 'Foundation',              '04.01', 10, '', 'Structure'),
  (20402, 'Floor Framing',           '04.02', 10, '', 'Structure'),
  (20403, 'Attic Framing',           '04.03', 10, '', 'Structure'),
  (20404, 'Limitations',             '04.04', 11, '', ''),
  -- 05 ELECTRICAL
  (20501, 'Service Entrance',        '05.01', 10, '', 'Electrical'),
  (20502, 'Main Panel',              '05.02', 10, 'Note the amperage, the main disconnect and the kind of breakers or fuses.', 'Electrical'),
  (20503, 'Receptacles and Switches','05.03', 10, 'Test ground fault protection in the kitchen, the bathrooms, the garage and outside.', 'Electrical'),
  (20504, 'Smoke Alarms',            '05.04', 10, '', 'Electrical'),
  (20505, 'Limitations',             '05.05', 11, '', ''),
  -- 06 HEATING AND COOLING
  (20601, 'Heating System',          '06.01', 10, 'Note the kind of system, its fuel and its approximate age.', 'Heating'),
  (20602, 'Cooling System',          '06.02', 10, '', 'Cooling'),
  (20603, 'Distribution',            '06.03', 10, '', 'Heating'),
  (20604, 'Limitations',             '06.04', 11, '', ''),
  (20605, 'Supplemental',            '06.05', 11, '', ''),
  -- 07 PLUMBING
  (20701, 'Supply Piping',           '07.01', 10, '', 'Plumbing'),
  (20702, 'Drain and Vent Piping',   '07.02', 10, '', 'Plumbing'),
  (20703, 'Water Heater',            '07.03', 10, 'Note the capacity, the fuel, the age and the relief valve discharge pipe.', 'Plumbing'),
  (20704, 'Fixtures',                '07.04', 10, '', 'Plumbing'),
  (20705, 'Limitations',             '07.05', 11, '', ''),
  (20706, 'Supplemental',            '07.06', 11, '', ''),
  -- 08 INTERIOR
  (20801, 'Walls and Ceilings',      '08.01', 10, '', 'Interior'),
  (20802, 'Floors',                  '08.02', 10, '', 'Interior'),
  (20803, 'Stairs and Railings',     '08.03', 10, '', 'Interior'),
  (20804, 'Limitations',             '08.04', 11, '', '');

-- Each category lists its own block of steps, in step number order.
INSERT INTO CategoryStep (CategoryID, StepID)
  SELECT 20000 + (ID - 20000) / 100, ID FROM StepTemplate
  WHERE ID BETWEEN 20101 AND 20899 ORDER BY ID;

-- Materials. On a "Supplemental" step they are the services the report's
-- supplemental table lists; the checked ones are marked there.
INSERT INTO MaterialTemplate (ID, StepID, MaterialName, MaterialOrder, CommentsExist, DefaultMaterial, PicturePath) VALUES
  -- 01 GENERAL CONDITIONS
  (21101, 20101, 'Single family',        1, 0, 0, ''),
  (21102, 20101, 'Townhouse',            2, 0, 0, ''),
  (21103, 20101, 'Condominium',          3, 0, 0, ''),
  (21104, 20101, 'One story',            4, 0, 0, ''),
  (21105, 20101, 'Two story',            5, 0, 0, ''),
  (21106, 20103, 'Client',               1, 0, 0, ''),
  (21107, 20103, 'Buyer''s agent',       2, 0, 0, ''),
  (21108, 20103, 'Seller',               3, 0, 0, ''),
  (21109, 20104, 'Occupied',             1, 0, 0, ''),
  (21110, 20104, 'Vacant',               2, 0, 0, ''),
  (21111, 20104, 'Utilities on',         3, 0, -1, ''),
  (21112, 20106, 'Clear',                1, 0, 0, ''),
  (21113, 20106, 'Cloudy',               2, 0, 0, ''),
  (21114, 20106, 'Rain',                 3, 0, 0, ''),
  (21115, 20106, 'Snow',                 4, 0, 0, ''),
  (21121, 20107, 'Radon Test',           1, 0, 0, ''),
  (21122, 20107, 'Wood Destroying Insects', 2, 0, 0, ''),
  (21123, 20107, 'Sewer Scope',          3, 0, 0, ''),
  (21124, 20107, 'Mold Sampling',        4, 0, 0, ''),
  (21125, 20107, 'Water Quality',        5, 0, 0, ''),
  (21126, 20107, 'Pool and Spa',         6, 0, 0, ''),
  (21127, 20107, 'Septic System',        7, 0, 0, ''),
  -- 02 ROOF
  (21201, 20201, 'Asphalt shingle',      1, 0, 0, ''),
  (21202, 20201, 'Wood shake',           2, 0, 0, ''),
  (21203, 20201, 'Metal',                3, 0, 0, ''),
  (21204, 20201, 'Tile',                 4, 0, 0, ''),
  (21205, 20203, 'Aluminum',             1, 0, 0, ''),
  (21206, 20203, 'Vinyl',                2, 0, 0, ''),
  (21211, 20204, 'Viewed from the ground', 1, 0, 0, ''),
  (21212, 20204, 'Snow cover',           2, 0, 0, ''),
  (21213, 20204, 'Too steep to walk',    3, 0, 0, ''),
  (21221, 20205, 'Roof Certification',   1, 0, 0, ''),
  (21222, 20205, 'Skylight Review',      2, 0, 0, ''),
  -- 03 EXTERIOR
  (21301, 20301, 'Vinyl siding',         1, 0, 0, ''),
  (21302, 20301, 'Brick veneer',         2, 0, 0, ''),
  (21303, 20301, 'Wood',                 3, 0, 0, ''),
  (21304, 20301, 'Stucco',               4, 0, 0, ''),
  (21311, 20305, 'Vegetation against walls', 1, 0, 0, ''),
  (21312, 20305, 'Stored goods',         2, 0, 0, ''),
  (21321, 20306, 'Deck Review',          1, 0, 0, ''),
  (21322, 20306, 'Irrigation',           2, 0, 0, ''),
  (21323, 20306, 'Outbuildings',         3, 0, 0, ''),
  -- 04 STRUCTURE
  (21401, 20401, 'Poured concrete',      1, 0, 0, ''),
  (21402, 20401, 'Concrete block',       2, 0, 0, ''),
  (21403, 20401, 'Slab on grade',        3, 0, 0, ''),
  (21411, 20404, 'Finished basement',    1, 0, 0, ''),
  (21412, 20404, 'No attic access',      2, 0, 0, ''),
  -- 05 ELECTRICAL
  (21501, 20502, '100 amp',              1, 0, 0, ''),
  (21502, 20502, '200 amp',              2, 0, 0, ''),
  (21503, 20502, 'Breakers',             3, 0, 0, ''),
  (21504, 20502, 'Fuses',                4, 0, 0, ''),
  (21511, 20505, 'Panel cover not removed', 1, 0, 0, ''),
  -- 06 HEATING AND COOLING
  (21601, 20601, 'Forced air',           1, 0, 0, ''),
  (21602, 20601, 'Boiler',               2, 0, 0, ''),
  (21603, 20601, 'Heat pump',            3, 0, 0, ''),
  (21604, 20601, 'Gas',                  4, 0, 0, ''),
  (21605, 20601, 'Electric',             5, 0, 0, ''),
  (21611, 20604, 'Too cold to run the cooling', 1, 0, 0, ''),
  (21621, 20605, 'Heating Service',      1, 0, 0, ''),
  (21622, 20605, 'Chimney Review',       2, 0, 0, ''),
  -- 07 PLUMBING
  (21701, 20701, 'Copper',               1, 0, 0, ''),
  (21702, 20701, 'PEX',                  2, 0, 0, ''),
  (21703, 20701, 'Galvanized',           3, 0, 0, ''),
  (21704, 20703, 'Gas',                  1, 0, 0, ''),
  (21705, 20703, 'Electric',             2, 0, 0, ''),
  (21711, 20705, 'Water off',            1, 0, 0, ''),
  (21721, 20706, 'Well Flow Test',       1, 0, 0, ''),
  (21722, 20706, 'Sewer Scope',          2, 0, 0, ''),
  -- 08 INTERIOR
  (21801, 20802, 'Carpet',               1, 0, 0, ''),
  (21802, 20802, 'Hardwood',             2, 0, 0, ''),
  (21803, 20802, 'Tile',                 3, 0, 0, ''),
  (21811, 20804, 'Furnished',            1, 0, 0, ''),
  (21812, 20804, 'Stored goods',         2, 0, 0, '');

-- Comments. "Description---Remark": the description goes to the section's
-- description row, the remark stands in the step's row.
INSERT INTO Comments (ID, CommentField1, Comments, Rating, GroupName, PicturePath, VoidFlag) VALUES
  (22001, 0, '[*1] This report gives the condition of the home as it was seen on the day of the inspection.', '', 'General', '', 0),
  (22002, 0, 'The client attended the inspection and the findings were discussed on site.', '', 'General', '', 0),
  (22101, 0, 'Built about ^ years ago, as reported by the seller.', '', 'Details', '', 0),
  (22102, 0, 'About ^ degrees', '', 'Details', '', 0),
  (22201, 0, 'Style: ^(Gable,Hip,Flat)^; Layers: ^(One,Two)^---The covering showed normal wear for its age.', 'Satisfactory', 'Condition', '', 0),
  (22202, 0, 'Style: ^(Gable,Hip,Flat)^---Granule loss and curling; the covering is near the end of its service life.', 'Fair', 'Condition', '', 0),
  (22203, 0, 'Several shingles are missing or damaged; have a roofer repair them before closing.', 'Poor/Defective', 'Repairs', '', 0),
  (22204, 0, 'Gutters need cleaning; downspouts should discharge at least four feet from the foundation.', 'Fair', 'Maintenance', '', 0),
  (22205, 0, 'The roof was viewed from the ground with binoculars only.', '', 'Limitations', '', 0),
  (22301, 0, 'Loose or damaged siding; seal and repair to keep water out of the walls.', 'Fair', 'Repairs', '', 0),
  (22302, 0, 'The ground slopes toward the house; regrade so water runs away from the foundation.', 'Poor/Defective', 'Repairs', '', 0),
  (22401, 0, 'Type: ^(Poured concrete,Block,Slab)^---No signs of significant movement were seen.', 'Satisfactory', 'Condition', '', 0),
  (22402, 0, 'Cracks wider than a quarter inch; have a structural engineer evaluate the foundation.', 'Poor/Defective', 'Repairs', '', 0),
  (22501, 0, 'Service: ^(100 amp,200 amp)^---The panel was serviceable at the time of the inspection.', 'Satisfactory', 'Condition', '', 0),
  (22502, 0, 'Double-tapped breakers; have a licensed electrician correct them.', 'Poor/Defective', 'Safety', '', 0),
  (22503, 0, 'Install smoke alarms in every bedroom and on every level.', 'Poor/Defective', 'Safety', '', 0),
  (22601, 0, 'Fuel: ^(Gas,Oil,Electric)^; Age: ^ years---The system responded to normal controls.', 'Satisfactory', 'Condition', '', 0),
  (22602, 0, 'The system is near the end of its typical service life; budget for its replacement.', 'Fair', 'Condition', '', 0),
  (22701, 0, 'Capacity: ^ gallons; Age: ^ years---The water heater operated at the time of the inspection.', 'Satisfactory', 'Condition', '', 0),
  (22702, 0, 'Active leak under the sink; have a plumber repair it.', 'Poor/Defective', 'Repairs', '', 0),
  (22801, 0, 'Stains on the ceiling; ask the seller about past leaks and check them with a moisture meter.', 'Fair', 'Condition', '', 0),
  (22802, 0, 'Stairs without a graspable handrail; add one for safety.', 'Poor/Defective', 'Safety', '', 0);

INSERT INTO InspectionTypeComment (InspectionTypeID, CommentID) VALUES
  (10, 22001), (10, 22002), (11, 22001), (11, 22002);

INSERT INTO StepComment (StepID, CommentID) VALUES
  (20102, 22101), (20105, 22102),
  (20201, 22201), (20201, 22202), (20201, 22203), (20203, 22204), (20204, 22205),
  (20301, 22301), (20304, 22302),
  (20401, 22401), (20401, 22402),
  (20502, 22501), (20502, 22502), (20504, 22503),
  (20601, 22601), (20601, 22602),
  (20703, 22701), (20704, 22702),
  (20801, 22801), (20803, 22802);
