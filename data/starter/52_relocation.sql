-- The relocation home inspection: inspection type "Relocation", whose
-- categories and steps stand in the order of the relocation form, which
-- reads them by position (the n-th category of the inspection, the n-th step
-- of a category). Category titles carry the form's section codes, "(LG)",
-- "(R)" ..., which the summary page prints.
--
-- Identifier block of this set: inspection and rating types 30-39,
-- templates, materials and comments 28000-31999:
--   InspectionType    30
--   RatingType        30 rated item, 31 yes/no answer, 32 entry
--   CategoryTemplate  28001 + position     Number 300 + 10 * position
--                                          (300-480, three digits each, so
--                                          text order is number order)
--   StepTemplate      28000 + (position + 1) * 100 + step position + 1
--   MaterialTemplate  30000 + n
--   Comments          31000 + n; 31900-31999 the inspection-type comments
-- Step numbers "cc.ss-ii": category and step position (two digits each, so
-- text order is position order) and the form's item number, whose last two
-- digits the summary page prints after the section code.

INSERT INTO RatingType (ID, RatingType, RatingTypeField2) VALUES
  (30, 'Relocation Item', ''),
  (31, 'Relocation Yes/No', ''),
  (32, 'Relocation Entry', '');

-- A rating beginning "Acceptable", "Not Present", "Not Inspected" or
-- "Defective" checks that box of the form; "Yes" answers a question yes.
-- Defective and not-inspected items go to the summary page with their costs.
-- The entries (times, ages, methods ...) print their comments only; their
-- one choice "Noted" lets "apply defaults" complete their categories.
INSERT INTO RatingChoices
  (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, CommentFlag, DefaultFlag, ChoiceFlag7, RedFlag) VALUES
  (301, 30, 'Acceptable',     0,  0,  0, -1, 0,  0),
  (302, 30, 'Not Present',    0,  0,  0,  0, 0,  0),
  (303, 30, 'Not Inspected',  0, -1, -1,  0, 0,  0),
  (304, 30, 'Defective',     -1, -1, -1,  0, 0, -1),
  (311, 31, 'Yes',            0,  0,  0,  0, 0,  0),
  (312, 31, 'No',             0,  0,  0, -1, 0,  0),
  (321, 32, 'Noted',          0,  0,  0, -1, 0,  0);

INSERT INTO InspectionType (ID, InspectionType, TypeField2, TypeField3, TypeField4, ReportStyle, TypeFlag6, TypeNumber7) VALUES
  (30, 'Relocation', '', '', '', '4 Column', 0, 0);

INSERT INTO CategoryTemplate (ID, Title, Number, TemplateField3, DefComments, FormType, ExcludeFromApplyDefault) VALUES
  (28001, 'GENERAL INFORMATION', 300, '', '', 0, -1),
  (28002, 'LOTS & GROUNDS (LG)', 310, '', '', 0, 0),
  (28003, 'ROOF (R)', 320, '', '', 0, 0),
  (28004, 'EXTERIOR SURFACE (ES)', 330, '', '', 0, 0),
  (28005, 'GARAGE/CARPORTS (G/C)', 340, '', '', 0, 0),
  (28006, 'STRUCTURE (S)', 350, '', '', 0, 0),
  (28007, 'ATTIC (A)', 360, '', '', 0, 0),
  (28008, 'BASEMENT (B)', 370, '', '', 0, 0),
  (28009, 'CRAWL SPACE (C/S)', 380, '', '', 0, 0),
  (28010, 'ELECTRICAL (E)', 390, '', '', 0, 0),
  (28011, 'HEATING SYSTEM (HS)', 400, '', '', 0, 0),
  (28012, 'AIR CONDITIONING SYSTEM (AC)', 410, '', '', 0, 0),
  (28013, 'PLUMBING (P)', 420, '', '', 0, 0),
  (28014, 'ON-SITE SEWAGE DISPOSAL (SD)', 430, '', '', 0, 0),
  (28015, 'WELL (W)', 440, '', '', 0, 0),
  (28016, 'POOL AND HOT TUB (P/T)', 450, '', '', 0, 0),
  (28017, 'FIREPLACE/WOODBURNING DEVICES (FP)', 460, '', '', 0, 0),
  (28018, 'KITCHEN (K)', 470, '', '', 0, 0),
  (28019, 'FINAL COMMENTS', 480, '', '', 0, -1);

INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID)
  SELECT 30, ID FROM CategoryTemplate WHERE ID BETWEEN 28001 AND 28019 ORDER BY Number;

INSERT INTO StepTemplate (ID, Title, Number, RatingTypeID, StepInfo, Keyword) VALUES
  -- 00 GENERAL INFORMATION
  (28101, 'Time', '00.00-00', 32, '', 'Other'),
  (28102, 'Weather', '00.01-00', 32, '', 'Other'),
  (28103, 'Temperature', '00.02-00', 32, '', 'Other'),
  (28104, 'Age of Home (yrs)', '00.03-00', 32, '', 'Other'),
  (28105, 'Additions/Modifications', '00.04-00', 31, '', 'Other'),
  (28106, 'Permits', '00.05-00', 31, '', 'Other'),
  (28107, 'How Verified', '00.06-00', 32, '', 'Other'),
  (28108, 'People Present', '00.07-00', 32, '', 'Other'),
  (28109, 'Occupied', '00.08-00', 31, '', 'Other'),

  -- 01 LOTS & GROUNDS (LG)
  (28201, 'Walks', '01.00-01', 30, '', 'Grounds'),
  (28202, 'Stoops/Steps', '01.01-02', 30, '', 'Grounds'),
  (28203, 'Patio', '01.02-03', 30, '', 'Grounds'),
  (28204, 'Deck/Balcony', '01.03-04', 30, '', 'Grounds'),
  (28205, 'Porch', '01.04-05', 30, '', 'Grounds'),
  (28206, 'Retaining Walls', '01.05-06', 30, '', 'Grounds'),
  (28207, 'Grading', '01.06-08', 30, '', 'Grounds'),
  (28208, 'Swales', '01.07-09', 30, '', 'Grounds'),
  (28209, 'Basement Stairwell Drain', '01.08-10', 30, '', 'Grounds'),
  (28210, 'Window Wells', '01.09-11', 30, '', 'Grounds'),
  (28211, 'Exterior Surface Drain', '01.10-12', 30, '', 'Grounds'),

  -- 02 ROOF (R)
  (28301, 'Method of Inspection', '02.00-01', 32, '', 'Roof'),
  (28302, 'Roof Covering #1', '02.01-02', 30, '', 'Roof'),
  (28303, 'Roof Covering #1 Age', '02.02-02', 32, '', 'Roof'),
  (28304, 'Roof Covering #1 Design Life', '02.03-02', 32, '', 'Roof'),
  (28305, 'Roof Covering #2', '02.04-03', 30, '', 'Roof'),
  (28306, 'Roof Covering #2 Age', '02.05-03', 32, '', 'Roof'),
  (28307, 'Roof Covering #2 Design Life', '02.06-03', 32, '', 'Roof'),
  (28308, 'Roof Covering #3', '02.07-04', 30, '', 'Roof'),
  (28309, 'Roof Covering #3 Age', '02.08-04', 32, '', 'Roof'),
  (28310, 'Roof Covering #3 Design Life', '02.09-04', 32, '', 'Roof'),
  (28311, 'Roof Covering #4', '02.10-05', 30, '', 'Roof'),
  (28312, 'Roof Covering #4 Age', '02.11-05', 32, '', 'Roof'),
  (28313, 'Roof Covering #4 Design Life', '02.12-05', 32, '', 'Roof'),
  (28314, 'Roof Covering #5', '02.13-06', 30, '', 'Roof'),
  (28315, 'Roof Covering #5 Age', '02.14-06', 32, '', 'Roof'),
  (28316, 'Roof Covering #5 Design Life', '02.15-06', 32, '', 'Roof'),
  (28317, 'Flashing', '02.16-07', 30, '', 'Roof'),
  (28318, 'Skylights', '02.17-08', 30, '', 'Roof'),
  (28319, 'Chimney', '02.18-09', 30, '', 'Roof'),
  (28320, 'Gutters', '02.19-11', 30, '', 'Roof'),
  (28321, 'Downspouts & Extensions', '02.20-12', 30, '', 'Roof'),

  -- 03 EXTERIOR SURFACE (ES)
  (28401, 'Exterior Surface #1', '03.00-01', 30, '', 'Exterior'),
  (28402, 'Exterior Surface #2', '03.01-02', 30, '', 'Exterior'),
  (28403, 'Exterior Surface #3', '03.02-03', 30, '', 'Exterior'),
  (28404, 'Trim', '03.03-04', 30, '', 'Exterior'),
  (28405, 'Fascia', '03.04-05', 30, '', 'Exterior'),
  (28406, 'Soffits', '03.05-06', 30, '', 'Exterior'),

  -- 04 GARAGE/CARPORTS (G/C)
  (28501, 'Garage or Carport', '04.00-01', 32, '', 'Garage'),
  (28502, 'Door Operation', '04.01-02', 30, '', 'Garage'),
  (28503, 'Automatic Door Opener', '04.02-03', 30, '', 'Garage'),
  (28504, 'Condition', '04.03-04', 30, '', 'Garage'),

  -- 05 STRUCTURE (S)
  (28601, 'Foundation', '05.00-01', 30, '', 'Structure'),
  (28602, 'Beams', '05.01-02', 30, '', 'Structure'),
  (28603, 'Bearing Walls', '05.02-03', 30, '', 'Structure'),
  (28604, 'Joists/Trusses', '05.03-04', 30, '', 'Structure'),
  (28605, 'Piers/Posts', '05.04-05', 30, '', 'Structure'),
  (28606, 'Floor/Slab', '05.05-06', 30, '', 'Structure'),
  (28607, 'Hand Rails', '05.06-07', 30, '', 'Structure'),

  -- 06 ATTIC (A)
  (28701, 'Method of Inspection', '06.00-01', 32, '', 'Structure'),
  (28702, 'Roof Framing', '06.01-02', 30, '', 'Structure'),
  (28703, 'Sheathing', '06.02-03', 30, '', 'Structure'),
  (28704, 'Ventilation', '06.03-04', 30, '', 'Structure'),
  (28705, 'Attic Fan', '06.04-05', 30, '', 'Structure'),
  (28706, 'Whole House Fan', '06.05-06', 30, '', 'Structure'),
  (28707, 'Water Penetration', '06.06-07', 31, '', 'Structure'),

  -- 07 BASEMENT (B)
  (28801, 'Sump Pump', '07.00-01', 30, '', 'Structure'),
  (28802, 'Floor', '07.01-02', 30, '', 'Structure'),
  (28803, 'Heat', '07.02-03', 30, '', 'Structure'),
  (28804, 'Water Penetration', '07.03-04', 31, '', 'Structure'),

  -- 08 CRAWL SPACE (C/S)
  (28901, 'Method of Inspection', '08.00-01', 30, '', 'Structure'),
  (28902, 'Moisture', '08.01-02', 30, '', 'Structure'),
  (28903, 'Access', '08.02-03', 30, '', 'Structure'),
  (28904, 'Water Penetration', '08.03-04', 31, '', 'Structure'),

  -- 09 ELECTRICAL (E)
  (29001, 'Amps', '09.00-01', 32, '', 'Electrical'),
  (29002, 'Volts', '09.01-01', 32, '', 'Electrical'),
  (29003, 'Service Cable', '09.02-02', 30, '', 'Electrical'),
  (29004, 'Panel', '09.03-03', 30, '', 'Electrical'),
  (29005, 'Branch Circuits', '09.04-04', 30, '', 'Electrical'),
  (29006, 'Ground', '09.05-05', 30, '', 'Electrical'),
  (29007, 'Wire Conductor', '09.06-06', 30, '', 'Electrical'),
  (29008, 'GFI', '09.07-07', 30, '', 'Electrical'),
  (29009, 'Smoke Detector', '09.08-08', 30, '', 'Electrical'),
  (29010, 'Service Adequate', '09.09-09', 31, '', 'Electrical'),

  -- 10 HEATING SYSTEM (HS)
  (29101, 'Primary System', '10.00-01', 32, '', 'Heating'),
  (29102, 'Primary Age', '10.01-01', 32, '', 'Heating'),
  (29103, 'Primary Design Life', '10.02-01', 32, '', 'Heating'),
  (29104, 'Additional System', '10.03-02', 32, '', 'Heating'),
  (29105, 'Additional Age', '10.04-02', 32, '', 'Heating'),
  (29106, 'Additional Design Life', '10.05-02', 32, '', 'Heating'),
  (29107, 'Fuel(s)', '10.06-03', 32, '', 'Heating'),
  (29108, 'Primary Operation', '10.07-04', 30, '', 'Heating'),
  (29109, 'Additional Operation', '10.08-05', 30, '', 'Heating'),
  (29110, 'Draft Control', '10.09-06', 30, '', 'Heating'),
  (29111, 'Exhaust System', '10.10-07', 30, '', 'Heating'),
  (29112, 'Distribution', '10.11-08', 30, '', 'Heating'),
  (29113, 'Fuel Tank/Lines', '10.12-09', 30, '', 'Heating'),
  (29114, 'Thermostat', '10.13-10', 30, '', 'Heating'),
  (29115, 'Blower', '10.14-11', 30, '', 'Heating'),
  (29116, 'Humidifier', '10.15-12', 30, '', 'Heating'),
  (29117, 'Heat Exchanger', '10.16-13', 30, '', 'Heating'),
  (29118, 'Pressure Relief Valve(s)', '10.17-14', 30, '', 'Heating'),
  (29119, 'Circulator Pump', '10.18-15', 30, '', 'Heating'),

  -- 11 AIR CONDITIONING SYSTEM (AC)
  (29201, 'Type', '11.00-01', 32, '', 'Cooling'),
  (29202, 'Fuel', '11.01-01', 32, '', 'Cooling'),
  (29203, 'Approx. Age', '11.02-02', 32, '', 'Cooling'),
  (29204, 'Design Life', '11.03-02', 32, '', 'Cooling'),
  (29205, 'System', '11.04-03', 30, '', 'Cooling'),

  -- 12 PLUMBING (P)
  (29301, 'Water Source', '12.00-00', 32, '', 'Plumbing'),
  (29302, 'Water Source Verified', '12.01-00', 32, '', 'Plumbing'),
  (29303, 'Sewage Service', '12.02-01', 32, '', 'Plumbing'),
  (29304, 'Sewage Service Verified', '12.03-01', 32, '', 'Plumbing'),
  (29305, 'Water Service On', '12.04-02', 31, '', 'Plumbing'),
  (29306, 'Water Pipes', '12.05-04', 30, '', 'Plumbing'),
  (29307, 'Drain Pipes', '12.06-05', 30, '', 'Plumbing'),
  (29308, 'Vent Pipes', '12.07-06', 30, '', 'Plumbing'),
  (29309, 'Laundry Tub', '12.08-07', 30, '', 'Plumbing'),
  (29310, 'Laundry Tub Pump', '12.09-08', 30, '', 'Plumbing'),
  (29311, 'Water Pressure', '12.10-09', 30, '', 'Plumbing'),
  (29312, 'Toilet', '12.11-10', 30, '', 'Plumbing'),
  (29313, 'Tub/Shower', '12.12-11', 30, '', 'Plumbing'),
  (29314, 'Exhaust Fan', '12.13-12', 30, '', 'Plumbing'),
  (29315, 'Sink', '12.14-13', 30, '', 'Plumbing'),
  (29316, 'Water Heater Age', '12.15-14', 32, '', 'Plumbing'),
  (29317, 'Water Heater Design Life', '12.16-14', 32, '', 'Plumbing'),
  (29318, 'Water Heater', '12.17-15', 30, '', 'Plumbing'),
  (29319, 'Water Heater Exhaust', '12.18-16', 30, '', 'Plumbing'),
  (29320, 'Temperature/Pressure Relief Valve', '12.19-17', 30, '', 'Plumbing'),

  -- 13 ON-SITE SEWAGE DISPOSAL (SD)
  (29401, 'System Operation', '13.00-01', 30, '', 'Plumbing'),

  -- 14 WELL (W)
  (29501, 'Well Type', '14.00-01', 32, '', 'Plumbing'),
  (29502, 'Pump', '14.01-02', 30, '', 'Plumbing'),
  (29503, 'Shower Pressure (Top Floor)', '14.02-03', 30, '', 'Plumbing'),
  (29504, 'Water Sample Sent', '14.03-04', 31, '', 'Plumbing'),
  (29505, 'Minimum Flow', '14.04-05', 31, '', 'Plumbing'),
  (29506, 'Flow (gpm)', '14.05-06', 32, '', 'Plumbing'),

  -- 15 POOL AND HOT TUB (P/T)
  (29601, 'Pool Type', '15.00-01', 32, '', 'Other'),
  (29602, 'Hot Tub Type', '15.01-01', 32, '', 'Other'),
  (29603, 'Pool', '15.02-02', 30, '', 'Other'),
  (29604, 'Deck/Apron', '15.03-03', 30, '', 'Other'),
  (29605, 'Heater', '15.04-04', 30, '', 'Other'),
  (29606, 'Pump', '15.05-05', 30, '', 'Other'),
  (29607, 'Filter', '15.06-06', 30, '', 'Other'),
  (29608, 'Fence', '15.07-07', 30, '', 'Other'),
  (29609, 'Hot Tub', '15.08-08', 30, '', 'Other'),

  -- 16 FIREPLACE/WOODBURNING DEVICES (FP)
  (29701, 'Fireplace', '16.00-01', 30, '', 'Heating'),
  (29702, 'Free-standing Stove', '16.01-02', 30, '', 'Heating'),
  (29703, 'Fireplace Insert', '16.02-03', 30, '', 'Heating'),
  (29704, 'Flue', '16.03-04', 30, '', 'Heating'),

  -- 17 KITCHEN (K)
  (29801, 'Cooking Appliances', '17.00-01', 30, '', 'Appliances'),
  (29802, 'Disposal', '17.01-02', 30, '', 'Appliances'),
  (29803, 'Dishwasher', '17.02-03', 30, '', 'Appliances'),
  (29804, 'Ventilator', '17.03-04', 30, '', 'Appliances'),
  (29805, 'Other Built-ins', '17.04-05', 30, '', 'Appliances'),

  -- 18 FINAL COMMENTS
  (29901, 'Other Unsafe or Hazardous Conditions', '18.00-00', 32, '', 'Other');

-- Each category lists its own block of steps, in step position order.
INSERT INTO CategoryStep (CategoryID, StepID)
  SELECT 28000 + (ID - 28000) / 100, ID FROM StepTemplate
  WHERE ID BETWEEN 28101 AND 29999 ORDER BY ID;

-- The materials offered on a step; the form prints the checked ones before
-- the item's label, and the garage, plumbing, well and heating lines look
-- for these names.
INSERT INTO MaterialTemplate (ID, StepID, MaterialName, MaterialOrder, CommentsExist, DefaultMaterial, PicturePath) VALUES
  (30001, 28201, 'Concrete', 1, 0, 0, ''),
  (30002, 28201, 'Asphalt', 2, 0, 0, ''),
  (30003, 28201, 'Brick', 3, 0, 0, ''),
  (30004, 28201, 'Stone', 4, 0, 0, ''),
  (30005, 28203, 'Concrete', 1, 0, 0, ''),
  (30006, 28203, 'Brick', 2, 0, 0, ''),
  (30007, 28203, 'Stone', 3, 0, 0, ''),
  (30008, 28204, 'Wood', 1, 0, 0, ''),
  (30009, 28204, 'Composite', 2, 0, 0, ''),
  (30010, 28302, 'Asphalt shingle', 1, 0, 0, ''),
  (30011, 28302, 'Wood shake', 2, 0, 0, ''),
  (30012, 28302, 'Slate', 3, 0, 0, ''),
  (30013, 28302, 'Clay tile', 4, 0, 0, ''),
  (30014, 28302, 'Metal', 5, 0, 0, ''),
  (30015, 28302, 'Built-up', 6, 0, 0, ''),
  (30016, 28302, 'Roll roofing', 7, 0, 0, ''),
  (30017, 28305, 'Asphalt shingle', 1, 0, 0, ''),
  (30018, 28305, 'Wood shake', 2, 0, 0, ''),
  (30019, 28305, 'Slate', 3, 0, 0, ''),
  (30020, 28305, 'Clay tile', 4, 0, 0, ''),
  (30021, 28305, 'Metal', 5, 0, 0, ''),
  (30022, 28305, 'Built-up', 6, 0, 0, ''),
  (30023, 28305, 'Roll roofing', 7, 0, 0, ''),
  (30024, 28308, 'Asphalt shingle', 1, 0, 0, ''),
  (30025, 28308, 'Wood shake', 2, 0, 0, ''),
  (30026, 28308, 'Slate', 3, 0, 0, ''),
  (30027, 28308, 'Clay tile', 4, 0, 0, ''),
  (30028, 28308, 'Metal', 5, 0, 0, ''),
  (30029, 28308, 'Built-up', 6, 0, 0, ''),
  (30030, 28308, 'Roll roofing', 7, 0, 0, ''),
  (30031, 28311, 'Asphalt shingle', 1, 0, 0, ''),
  (30032, 28311, 'Wood shake', 2, 0, 0, ''),
  (30033, 28311, 'Slate', 3, 0, 0, ''),
  (30034, 28311, 'Clay tile', 4, 0, 0, ''),
  (30035, 28311, 'Metal', 5, 0, 0, ''),
  (30036, 28311, 'Built-up', 6, 0, 0, ''),
  (30037, 28311, 'Roll roofing', 7, 0, 0, ''),
  (30038, 28314, 'Asphalt shingle', 1, 0, 0, ''),
  (30039, 28314, 'Wood shake', 2, 0, 0, ''),
  (30040, 28314, 'Slate', 3, 0, 0, ''),
  (30041, 28314, 'Clay tile', 4, 0, 0, ''),
  (30042, 28314, 'Metal', 5, 0, 0, ''),
  (30043, 28314, 'Built-up', 6, 0, 0, ''),
  (30044, 28314, 'Roll roofing', 7, 0, 0, ''),
  (30045, 28401, 'Brick', 1, 0, 0, ''),
  (30046, 28401, 'Stone', 2, 0, 0, ''),
  (30047, 28401, 'Wood', 3, 0, 0, ''),
  (30048, 28401, 'Vinyl', 4, 0, 0, ''),
  (30049, 28401, 'Aluminum', 5, 0, 0, ''),
  (30050, 28401, 'Stucco', 6, 0, 0, ''),
  (30051, 28401, 'Fiber cement', 7, 0, 0, ''),
  (30052, 28402, 'Brick', 1, 0, 0, ''),
  (30053, 28402, 'Stone', 2, 0, 0, ''),
  (30054, 28402, 'Wood', 3, 0, 0, ''),
  (30055, 28402, 'Vinyl', 4, 0, 0, ''),
  (30056, 28402, 'Aluminum', 5, 0, 0, ''),
  (30057, 28402, 'Stucco', 6, 0, 0, ''),
  (30058, 28402, 'Fiber cement', 7, 0, 0, ''),
  (30059, 28403, 'Brick', 1, 0, 0, ''),
  (30060, 28403, 'Stone', 2, 0, 0, ''),
  (30061, 28403, 'Wood', 3, 0, 0, ''),
  (30062, 28403, 'Vinyl', 4, 0, 0, ''),
  (30063, 28403, 'Aluminum', 5, 0, 0, ''),
  (30064, 28403, 'Stucco', 6, 0, 0, ''),
  (30065, 28403, 'Fiber cement', 7, 0, 0, ''),
  (30066, 28501, 'Garage', 1, 0, 0, ''),
  (30067, 28501, 'Carport', 2, 0, 0, ''),
  (30068, 28501, 'Attached', 3, 0, 0, ''),
  (30069, 28501, 'Detached', 4, 0, 0, ''),
  (30070, 28601, 'Poured concrete', 1, 0, 0, ''),
  (30071, 28601, 'Concrete block', 2, 0, 0, ''),
  (30072, 28601, 'Stone', 3, 0, 0, ''),
  (30073, 28601, 'Wood', 4, 0, 0, ''),
  (30074, 28602, 'Steel', 1, 0, 0, ''),
  (30075, 28602, 'Wood', 2, 0, 0, ''),
  (30076, 29101, 'Forced air', 1, 0, 0, ''),
  (30077, 29101, 'Hot water', 2, 0, 0, ''),
  (30078, 29101, 'Steam', 3, 0, 0, ''),
  (30079, 29101, 'Electric baseboard', 4, 0, 0, ''),
  (30080, 29101, 'Heat pump', 5, 0, 0, ''),
  (30081, 29101, 'Gravity', 6, 0, 0, ''),
  (30082, 29104, 'Forced air', 1, 0, 0, ''),
  (30083, 29104, 'Hot water', 2, 0, 0, ''),
  (30084, 29104, 'Steam', 3, 0, 0, ''),
  (30085, 29104, 'Electric baseboard', 4, 0, 0, ''),
  (30086, 29104, 'Heat pump', 5, 0, 0, ''),
  (30087, 29104, 'Gravity', 6, 0, 0, ''),
  (30088, 29301, 'Public', 1, 0, 0, ''),
  (30089, 29301, 'Private', 2, 0, 0, ''),
  (30090, 29303, 'Public', 1, 0, 0, ''),
  (30091, 29303, 'Private', 2, 0, 0, ''),
  (30092, 29501, 'Private', 1, 0, 0, ''),
  (30093, 29501, 'Community', 2, 0, 0, '');

-- Comments offered on some steps; a cost written "$" and digits goes to the
-- summary page's estimate.
INSERT INTO Comments (ID, CommentField1, Comments, Rating, GroupName, PicturePath, VoidFlag) VALUES
  (31000, 0, 'Shingles are curled and missing at the south slope; replace the covering. $4,500.00', 'Defective', 'Damaged', '', 0),
  (31001, 0, 'The roof was snow covered and could not be inspected.', 'Not Inspected', 'Limitations', '', 0),
  (31002, 0, 'Mortar joints of the chimney are eroded; repoint the chimney. $650.00', 'Defective', 'Damaged', '', 0),
  (31003, 0, 'The soil slopes toward the foundation; regrade away from the house. $800.00', 'Defective', 'Drainage', '', 0),
  (31004, 0, 'Foundation wall is cracked and displaced; have a structural engineer evaluate it. $1,500.00', 'Defective', 'Structure', '', 0),
  (31005, 0, 'Beam is cracked at mid span; add a support post. $1,200.00', 'Defective', 'Structure', '', 0),
  (31006, 0, 'Hand rail is missing at the basement stairs; install a rail. $150.00', 'Defective', 'Safety', '', 0),
  (31007, 0, 'Double-tapped breakers in the panel; have an electrician correct them. $200.00', 'Defective', 'Safety', '', 0),
  (31008, 0, 'No GFI protection at the kitchen and bath receptacles; install GFI receptacles. $250.00', 'Defective', 'Safety', '', 0),
  (31009, 0, 'Smoke detectors are missing on the upper floor; install detectors. $60.00', 'Defective', 'Safety', '', 0),
  (31010, 0, 'The heat exchanger is hidden and could not be inspected without dismantling the furnace.', 'Not Inspected', 'Limitations', '', 0),
  (31011, 0, 'The relief valve has no discharge tube; add a tube to within six inches of the floor. $45.00', 'Defective', 'Safety', '', 0),
  (31012, 0, 'The dishwasher did not complete its cycle; repair or replace it. $400.00', 'Defective', 'Appliances', '', 0),
  (31900, 0, '[*1] This report follows the relocation home inspection form; items are rated by the four boxes defined on the second page.', '', 'General', '', 0);

INSERT INTO StepComment (StepID, CommentID) VALUES
  (28302, 31000),
  (28302, 31001),
  (28319, 31002),
  (28207, 31003),
  (28601, 31004),
  (28602, 31005),
  (28607, 31006),
  (29004, 31007),
  (29008, 31008),
  (29009, 31009),
  (29117, 31010),
  (29320, 31011),
  (29803, 31012);

INSERT INTO InspectionTypeComment (InspectionTypeID, CommentID) VALUES
  (30, 31900);
