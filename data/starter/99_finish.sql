-- Runs after every other starter file.

-- Rows listed without an identifier get one from their table's block.
UPDATE Pickers SET ID = 17000 + rowid WHERE ID IS NULL;
UPDATE ExpandedText SET ID = 19000 + rowid WHERE ID IS NULL;

-- The pair key of every comment link: owner and comment in decimal, joined by "-".
UPDATE InspectionTypeComment SET PairKey = InspectionTypeID || '-' || CommentID;
UPDATE CategoryComment SET PairKey = CategoryID || '-' || CommentID;
UPDATE StepComment SET PairKey = StepID || '-' || CommentID;
UPDATE MaterialComment SET PairKey = MaterialID || '-' || CommentID;

-- Identifiers made on the handheld continue above every identifier of the
-- starter set, and never below 25000.
INSERT INTO UniqueID (TableName, NextID)
  SELECT 'Comments', max(24999, (SELECT max(ID) FROM Comments))
  UNION ALL
  SELECT 'Pickers', max(24999, (SELECT max(ID) FROM Pickers));
