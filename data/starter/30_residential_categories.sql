-- Residential inspection: the category templates, the fields of the form
-- category, and the comments offered for each category.
--
-- Identifier blocks of the residential set, by category kk (01-15):
--   CategoryTemplate  100 + kk            Number 90 + 10 * kk (100-240, three digits
--                                         each, so text order is number order)
--   StepTemplate      10000 + kk * 100 + step number in the category
--   MaterialTemplate  12000 + kk * 100 + n
--   Comments          14000 + kk * 100 + n: n 00-79 step comments,
--                     80-89 material comments, 90-99 category comments;
--                     14000-14099 the inspection-type comments
--   FieldTemplate     16000 + n
-- Category comments that begin with "[*" are copied into the category's
-- comments when an inspection's categories are built; the "[...]" part is
-- dropped. The others are offered in the category comment editor.

INSERT INTO CategoryTemplate (ID, Title, Number, TemplateField3, DefComments, FormType, ExcludeFromApplyDefault) VALUES
  (101, 'Inspection Conditions',      100, '', '', 1, -1),
  (102, 'Roof',                       110, '', 'The roof covering showed normal wear for its age.', 0, 0),
  (103, 'Exterior',                   120, '', 'The exterior surfaces were in serviceable condition.', 0, 0),
  (104, 'Grounds',                    130, '', 'Grading and drainage were adequate at the time of the inspection.', 0, 0),
  (105, 'Garage',                     140, '', '', 0, 0),
  (106, 'Structure',                  150, '', 'No signs of significant structural movement were seen.', 0, 0),
  (107, 'Electrical',                 160, '', 'The electrical system was serviceable at the time of the inspection.', 0, 0),
  (108, 'Heating',                    170, '', 'The heating system responded to normal controls.', 0, 0),
  (109, 'Cooling',                    180, '', 'The cooling system responded to normal controls.', 0, 0),
  (110, 'Plumbing',                   190, '', 'Water pressure and drainage were adequate at the fixtures tested.', 0, 0),
  (111, 'Insulation and Ventilation', 200, '', '', 0, 0),
  (112, 'Fireplace',                  210, '', '', 0, -1),
  (113, 'Interior',                   220, '', 'Interior finishes showed normal wear for the age of the home.', 0, 0),
  (114, 'Kitchen',                    230, '', '', 0, 0),
  (115, 'Bathrooms',                  240, '', '', 0, 0);

-- The form of "Inspection Conditions": type 0 is an edit box, type 1 a
-- choice box offering the picker named like the label.
INSERT INTO FieldTemplate (ID, Label, Type, Sequence, CategoryID) VALUES
  (16001, 'Weather',               1,  1, 101),
  (16002, 'Temperature',           0,  2, 101),
  (16003, 'Soil Conditions',       1,  3, 101),
  (16004, 'Building Type',         1,  4, 101),
  (16005, 'Year Built',            0,  5, 101),
  (16006, 'Square Footage',        0,  6, 101),
  (16007, 'Front Faces',           1,  7, 101),
  (16008, 'Occupancy',             1,  8, 101),
  (16009, 'Present at Inspection', 1,  9, 101),
  (16010, 'Utilities On',          1, 10, 101),
  (16011, 'Start Time',            0, 11, 101),
  (16012, 'End Time',              0, 12, 101),
  (16013, 'Inspector Notes',       0, 13, 101);

INSERT INTO Comments (ID, CommentField1, Comments, Rating, GroupName, PicturePath, VoidFlag) VALUES
  (14290, 0, '[*1] The roof was inspected from the vantage points noted; areas that could not be seen are excluded.', '', 'Limitations', '', 0),
  (14291, 0, 'Snow cover prevented a full view of the roof covering.', '', 'Limitations', '', 0),
  (14292, 0, 'The roof covering is nearing the end of its service life; budget for replacement.', '', 'Condition', '', 0),
  (14390, 0, 'Exterior surfaces hidden by vegetation or stored items were not inspected.', '', 'Limitations', '', 0),
  (14391, 0, 'Regular caulking and painting will help protect the exterior from water damage.', '', 'Maintenance', '', 0),
  (14490, 0, '[*1] Fences, retaining walls taller than four feet, sprinklers and outbuildings are outside the scope of this inspection.', '', 'Limitations', '', 0),
  (14491, 0, 'Keep soil and mulch at least six inches below the siding.', '', 'Maintenance', '', 0),
  (14590, 0, 'The garage was full of stored items, which limited the inspection.', '', 'Limitations', '', 0),
  (14690, 0, '[*1] Structural members hidden by finishes, insulation or stored items could not be inspected.', '', 'Limitations', '', 0),
  (14691, 0, 'Minor settlement cracks typical of the age of the home were seen.', '', 'Condition', '', 0),
  (14790, 0, '[*1] Only a representative number of switches and receptacles were tested.', '', 'Limitations', '', 0),
  (14791, 0, 'The panel cover was not removed because of the risk of damage or injury.', '', 'Limitations', '', 0),
  (14890, 0, '[*1] Heat exchangers are largely hidden and cannot be fully inspected without dismantling the unit.', '', 'Limitations', '', 0),
  (14891, 0, 'Have the heating system cleaned and serviced every year.', '', 'Maintenance', '', 0),
  (14990, 0, 'The cooling system was not run because the outdoor temperature was below 65 degrees.', '', 'Limitations', '', 0),
  (15090, 0, '[*1] Supply and drain lines hidden in walls, floors and below ground are not part of this inspection.', '', 'Limitations', '', 0),
  (15091, 0, 'The main water shut-off valve was located but not operated.', '', 'Information', '', 0),
  (15190, 0, 'Insulation was not disturbed; its depth is estimated.', '', 'Limitations', '', 0),
  (15290, 0, '[*1] The flue interior is inspected only where visible; a chimney sweep should clean and evaluate it before use.', '', 'Limitations', '', 0),
  (15390, 0, 'Furniture, rugs and wall hangings limited the inspection of some surfaces.', '', 'Limitations', '', 0),
  (15490, 0, 'Appliances were run through a normal cycle only; their timers and settings were not tested.', '', 'Limitations', '', 0),
  (15590, 0, 'Shower pans and tub enclosures are checked for visible leaks only.', '', 'Limitations', '', 0);

INSERT INTO CategoryComment (CategoryID, CommentID) VALUES
  (102, 14290), (102, 14291), (102, 14292),
  (103, 14390), (103, 14391),
  (104, 14490), (104, 14491),
  (105, 14590),
  (106, 14690), (106, 14691),
  (107, 14790), (107, 14791),
  (108, 14890), (108, 14891),
  (109, 14990),
  (110, 15090), (110, 15091),
  (111, 15190),
  (112, 15290),
  (113, 15390),
  (114, 15490),
  (115, 15590);
