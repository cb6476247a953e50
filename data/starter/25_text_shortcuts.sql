-- Text shortcuts: typing the shortcut followed by "@" in a comment replaces
-- it by the expanded text. Shortcuts match exactly, letter case included.
-- Identifiers are given by 99_finish.sql (19000 + row number).

INSERT INTO ExpandedText (ShortCut, Expanded) VALUES
  ('rec',  'We recommend evaluation and repair by a qualified contractor.'),
  ('mon',  'This condition should be monitored and repaired if it worsens.'),
  ('lel',  'Evaluation and repair by a licensed electrician is recommended.'),
  ('lpl',  'Evaluation and repair by a licensed plumber is recommended.'),
  ('hvac', 'heating, ventilation and air conditioning'),
  ('gfci', 'ground fault circuit interrupter (GFCI)'),
  ('tpr',  'temperature and pressure relief valve'),
  ('sd',   'smoke detector'),
  ('co',   'carbon monoxide detector'),
  ('wdi',  'wood-destroying insects'),
  ('na',   'Not accessible at the time of the inspection.'),
  ('stor', 'Stored items limited the view of this area.'),
  ('age',  'The item is near the end of its typical service life; budget for replacement.');
