-- Residential inspection: the step templates of each category.
-- Identifier 10000 + kk * 100 + n for step n of category kk (see
-- 30_residential_categories.sql); the step number "kk.nn" keeps every number
-- the same length, so text order is number order. Rating types: 1 Condition,
-- 2 Function, 3 Presence, 4 Informational, 5 Moisture, 6 No Rating.
-- The keyword is the step's major system; an empty one reads as "Other".

INSERT INTO StepTemplate (ID, Title, Number, RatingTypeID, StepInfo, Keyword) VALUES
  -- 02 Roof
  (10201, 'Roof Covering',            '02.01', 1, 'Look for worn, curled, cracked, loose or missing pieces, exposed fasteners and signs of past repairs. Note the type and approximate age of the covering.', 'Roof'),
  (10202, 'Roof Inspection Method',   '02.02', 4, 'Say how the roof was viewed. Do not walk a roof that is wet, steep, brittle or higher than two stories.', 'Roof'),
  (10203, 'Flashing',                 '02.03', 1, 'Check flashing at chimneys, walls, valleys, skylights and vents for gaps, rust and loose sealant.', 'Roof'),
  (10204, 'Gutters and Downspouts',   '02.04', 1, 'Check that gutters are secure, sloped and clear, and that downspouts discharge away from the foundation.', 'Roof'),
  (10205, 'Skylights',                '02.05', 5, '', 'Roof'),
  (10206, 'Plumbing Vents',           '02.06', 1, '', ''),
  (10207, 'Chimney Exterior',         '02.07', 1, 'Check the crown, masonry, mortar joints, cap and spark arrestor. Note the height above the roof.', 'Roof'),

  -- 03 Exterior
  (10301, 'Wall Covering',            '03.01', 1, 'Look for loose, cracked, rotted or missing siding, gaps at penetrations and siding in contact with soil.', 'Exterior'),
  (10302, 'Trim, Soffits and Fascia', '03.02', 1, '', 'Exterior'),
  (10303, 'Exterior Doors',           '03.03', 2, 'Operate every exterior door; check weatherstripping, thresholds and locks.', 'Exterior'),
  (10304, 'Windows',                  '03.04', 2, 'Check frames, sills, glazing and seals from the outside; note fogged insulated glass.', 'Exterior'),
  (10305, 'Decks, Porches and Steps', '03.05', 1, 'Check posts, ledger attachment, flashing, railings (36 inches or more) and baluster spacing (under 4 inches).', 'Exterior'),
  (10306, 'Exterior Receptacles',     '03.06', 2, 'Test each reachable exterior receptacle for ground fault protection and a weatherproof cover.', 'Electrical'),

  -- 04 Grounds
  (10401, 'Grading and Drainage',     '04.01', 1, 'The ground should slope away from the house about six inches in the first ten feet.', 'Grounds'),
  (10402, 'Driveway',                 '04.02', 1, '', 'Grounds'),
  (10403, 'Walkways',                 '04.03', 1, 'Note trip hazards of more than three quarters of an inch.', 'Grounds'),
  (10404, 'Vegetation',               '04.04', 1, 'Trees and shrubs should not touch the house or overhang the roof.', 'Grounds'),
  (10405, 'Retaining Walls',          '04.05', 1, '', 'Grounds'),

  -- 05 Garage
  (10501, 'Garage Type',              '05.01', 4, '', 'Garage'),
  (10502, 'Garage Floor',             '05.02', 1, '', 'Garage'),
  (10503, 'Vehicle Door',             '05.03', 1, '', 'Garage'),
  (10504, 'Door Opener and Safety Reverse', '05.04', 2, 'Test the photo eyes and the pressure reverse with an object on the floor in the door''s path.', 'Garage'),
  (10505, 'Fire Separation Door',     '05.05', 1, 'The door between the garage and the house should be solid or fire rated, and should not open into a bedroom.', 'Garage'),

  -- 06 Structure
  (10601, 'Foundation',               '06.01', 1, 'Note the foundation type and look for cracks wider than a quarter inch, displacement, bowing and efflorescence.', 'Structure'),
  (10602, 'Floor Structure',          '06.02', 1, '', 'Structure'),
  (10603, 'Basement or Crawlspace',   '06.03', 5, 'Look for water stains, standing water, efflorescence and a missing vapor barrier.', 'Structure'),
  (10604, 'Wall Structure',           '06.04', 1, '', 'Structure'),
  (10605, 'Roof Framing',             '06.05', 1, 'From the attic: look for sagging, cracked rafters or trusses, altered trusses and stains on the sheathing.', 'Structure'),
  (10606, 'Attic Access',             '06.06', 3, '', ''),

  -- 07 Electrical
  (10701, 'Service Entrance',         '07.01', 1, 'Overhead service: drip loop, clearance and mast. Underground service: meter base and conduit.', 'Electrical'),
  (10702, 'Main Panel',               '07.02', 1, 'Note the panel amperage, the main disconnect and the grounding. Look for double taps, scorching and oversized breakers.', 'Electrical'),
  (10703, 'Branch Wiring',            '07.03', 1, '', 'Electrical'),
  (10704, 'Receptacles and Switches', '07.04', 2, 'Test a representative number for polarity and ground.', 'Electrical'),
  (10705, 'GFCI Protection',          '07.05', 2, 'Ground fault protection is expected at kitchen counters, bathrooms, garages, exteriors, crawlspaces and unfinished basements.', 'Electrical'),
  (10706, 'Smoke Detectors',          '07.06', 3, 'One on every level, outside each sleeping area and in each bedroom.', 'Electrical'),
  (10707, 'Carbon Monoxide Detectors','07.07', 3, '', 'Electrical'),

  -- 08 Heating
  (10801, 'Heating Equipment',        '08.01', 2, 'Run the system from the thermostat; note the type, brand and approximate age.', 'Heating'),
  (10802, 'Energy Source',            '08.02', 4, '', 'Heating'),
  (10803, 'Venting and Flue',         '08.03', 1, 'Check the vent connector for slope, rust, separation and clearance to combustibles.', 'Heating'),
  (10804, 'Distribution',             '08.04', 1, '', 'Heating'),
  (10805, 'Thermostat',               '08.05', 2, '', 'Heating'),
  (10806, 'Filter',                   '08.06', 1, '', 'Heating'),

  -- 09 Cooling
  (10901, 'Cooling Equipment',        '09.01', 2, 'Do not run the compressor when the outdoor temperature is below 65 degrees. Measure the temperature drop across the coil (15 to 22 degrees).', 'Cooling'),
  (10902, 'Condenser',                '09.02', 1, '', 'Cooling'),
  (10903, 'Condensate Drain',         '09.03', 1, '', 'Cooling'),
  (10904, 'Refrigerant Lines',        '09.04', 1, '', 'Cooling'),

  -- 10 Plumbing
  (11001, 'Water Supply',             '10.01', 4, '', 'Plumbing'),
  (11002, 'Supply Piping',            '10.02', 1, 'Note the piping material and look for leaks and corrosion. Run two fixtures at once to judge the flow.', 'Plumbing'),
  (11003, 'Drain, Waste and Vent Piping', '10.03', 1, '', 'Plumbing'),
  (11004, 'Water Heater',             '10.04', 2, 'Note the capacity, energy source and age. Check the relief valve and its discharge pipe, which should end 6 inches above the floor.', 'Plumbing'),
  (11005, 'Water Heater Venting',     '10.05', 1, '', 'Plumbing'),
  (11006, 'Fuel Gas Piping',          '10.06', 1, '', 'Plumbing'),
  (11007, 'Sump Pump',                '10.07', 2, '', 'Plumbing'),

  -- 11 Insulation and Ventilation
  (11101, 'Attic Insulation',         '11.01', 1, 'Note the type and the approximate depth.', 'Insulation'),
  (11102, 'Attic Ventilation',        '11.02', 1, '', 'Insulation'),
  (11103, 'Vapor Retarder',           '11.03', 3, '', 'Insulation'),
  (11104, 'Exhaust Fans',             '11.04', 2, 'Bath and kitchen fans should vent to the outside, not into the attic.', 'Insulation'),
  (11105, 'Dryer Vent',               '11.05', 1, '', 'Insulation'),

  -- 12 Fireplace
  (11201, 'Fireplace Type',           '12.01', 4, '', 'Fireplace'),
  (11202, 'Firebox and Hearth',       '12.02', 1, 'Look for cracked firebrick and mortar, and check the hearth extension in front of the opening.', 'Fireplace'),
  (11203, 'Damper',                   '12.03', 2, '', 'Fireplace'),
  (11204, 'Flue and Liner',           '12.04', 1, '', 'Fireplace'),
  (11205, 'Gas Logs',                 '12.05', 2, '', 'Fireplace'),

  -- 13 Interior
  (11301, 'Walls and Ceilings',       '13.01', 1, '', 'Interior'),
  (11302, 'Floors',                   '13.02', 1, '', 'Interior'),
  (11303, 'Interior Doors',           '13.03', 2, '', 'Interior'),
  (11304, 'Stairs and Railings',      '13.04', 1, 'Handrails are expected on stairs of four or more risers; balusters should be less than 4 inches apart.', 'Interior'),
  (11305, 'Window Operation',         '13.05', 2, 'Operate a representative number of windows; bedroom windows must open for emergency escape.', 'Interior'),
  (11306, 'Moisture Stains',          '13.06', 5, 'Check stains with a moisture meter and say whether they were wet.', 'Interior'),

  -- 14 Kitchen
  (11401, 'Countertops and Cabinets', '14.01', 1, '', 'Kitchen'),
  (11402, 'Sink and Faucet',          '14.02', 2, '', 'Kitchen'),
  (11403, 'Range and Oven',           '14.03', 2, 'Check that the anti-tip bracket is installed on a free-standing range.', 'Kitchen'),
  (11404, 'Dishwasher',               '14.04', 2, '', 'Kitchen'),
  (11405, 'Disposal',                 '14.05', 2, '', 'Kitchen'),
  (11406, 'Range Hood',               '14.06', 2, '', 'Kitchen'),
  (11407, 'Microwave',                '14.07', 2, '', 'Kitchen'),
  (11408, 'Kitchen Notes',            '14.08', 6, '', ''),

  -- 15 Bathrooms
  (11501, 'Sinks and Faucets',        '15.01', 2, '', 'Bathroom'),
  (11502, 'Toilets',                  '15.02', 2, 'Check that the toilet is secure at the floor and that it fills and stops.', 'Bathroom'),
  (11503, 'Tub and Shower',           '15.03', 1, '', 'Bathroom'),
  (11504, 'Tile and Caulk',           '15.04', 1, '', 'Bathroom'),
  (11505, 'Bathroom Ventilation',     '15.05', 2, '', 'Bathroom'),
  (11506, 'Bathroom Receptacles',     '15.06', 2, '', 'Bathroom');

-- Each category lists its own block of steps, in step number order.
INSERT INTO CategoryStep (CategoryID, StepID)
  SELECT 100 + (ID - 10000) / 100, ID FROM StepTemplate
  WHERE ID BETWEEN 10101 AND 11599 ORDER BY ID;
