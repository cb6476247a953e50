-- Inspection database ("Inspection_Data.cdb"): the recorded inspections and
-- the staging tables of imported ones.
--
-- Columns are listed in binding order: the table classes read and write
-- every row by column position, so the order here is the contract.
-- Declared types map onto the binding types the structure check accepts:
--   integer -> integer, double/float -> double, datetime -> date,
--   varchar(...)/text -> string, bit -> boolean, Long Varbinary -> bytes.
-- Every text column compares and sorts without regard to case.
-- Dates are stored as text "YYYY-MM-DD HH:MM:SS".

CREATE TABLE Inspection (
  InspectionID integer,
  DwellingAddress varchar(255) COLLATE NOCASE,
  ClientName varchar(255) COLLATE NOCASE,
  ClientsAgent varchar(255) COLLATE NOCASE,
  InspectionField4 varchar(255) COLLATE NOCASE,
  GeneralComment text COLLATE NOCASE,
  InspectionDate datetime,
  DocType varchar(255) COLLATE NOCASE,
  InspectionFlag8 bit,
  InspectionFlag9 bit,
  InspectionNumber10 integer,
  InspectionNum varchar(255) COLLATE NOCASE,
  InspectionField12 varchar(255) COLLATE NOCASE,
  DwellingCSZ varchar(255) COLLATE NOCASE,
  ClientAddress varchar(255) COLLATE NOCASE,
  ClientCSZ varchar(255) COLLATE NOCASE,
  DocTypeID integer,
  RealEstateCompany varchar(255) COLLATE NOCASE,
  MaterialVoids text COLLATE NOCASE
);

CREATE TABLE Category (
  CategoryID integer,
  CategoryTitle varchar(255) COLLATE NOCASE,
  CategoryNumber varchar(255) COLLATE NOCASE,
  CategoryField3 varchar(255) COLLATE NOCASE,
  CategoryComments text COLLATE NOCASE,
  CompleteFlag bit,
  NotPresentFlag bit,
  InspectionID integer,
  CategoryTemplateID integer,
  Type integer
);

CREATE TABLE Step (
  StepID integer,
  StepNumber varchar(255) COLLATE NOCASE,
  StepTitle varchar(255) COLLATE NOCASE,
  CategoryID integer,
  InspectResult varchar(255) COLLATE NOCASE,
  Comments text COLLATE NOCASE,
  Materials text COLLATE NOCASE,
  ResultType varchar(255) COLLATE NOCASE,
  StepField8 varchar(255) COLLATE NOCASE,
  MaterialChoices text COLLATE NOCASE,
  StepTemplateID integer,
  StepFlag11 bit,
  MajorSystem Text COLLATE NOCASE,
  StepInfoExists bit,
  SummaryComment Text COLLATE NOCASE,
  BitmapPath Text COLLATE NOCASE,
  PictureBefore bit
);

CREATE TABLE Field (
  ID integer,
  CategoryID integer,
  AssignedValue Text COLLATE NOCASE,
  SequenceNumber integer,
  FieldType integer,
  FieldLabel varchar(80) COLLATE NOCASE
);

-- Identifier counters: NextID is the last identifier handed out under the key.
CREATE TABLE UniqueID (
  TableName varchar(50) COLLATE NOCASE,
  NextID integer
);

-- Staging twins of Inspection (without MaterialVoids), Category and Step.
CREATE TABLE MERGE_Inspection (
  InspectionID integer,
  DwellingAddress varchar(255) COLLATE NOCASE,
  ClientName varchar(255) COLLATE NOCASE,
  ClientsAgent varchar(255) COLLATE NOCASE,
  InspectionField4 varchar(255) COLLATE NOCASE,
  GeneralComment text COLLATE NOCASE,
  InspectionDate datetime,
  DocType varchar(255) COLLATE NOCASE,
  InspectionFlag8 bit,
  InspectionFlag9 bit,
  InspectionNumber10 integer,
  InspectionNum varchar(255) COLLATE NOCASE,
  InspectionField12 varchar(255) COLLATE NOCASE,
  DwellingCSZ varchar(255) COLLATE NOCASE,
  ClientAddress varchar(255) COLLATE NOCASE,
  ClientCSZ varchar(255) COLLATE NOCASE,
  DocTypeID integer,
  RealEstateCompany varchar(255) COLLATE NOCASE
);

CREATE TABLE MERGE_Category (
  CategoryID integer,
  CategoryTitle varchar(255) COLLATE NOCASE,
  CategoryNumber varchar(255) COLLATE NOCASE,
  CategoryField3 varchar(255) COLLATE NOCASE,
  CategoryComments text COLLATE NOCASE,
  CompleteFlag bit,
  NotPresentFlag bit,
  InspectionID integer,
  CategoryTemplateID integer,
  Type integer
);

CREATE TABLE MERGE_Step (
  StepID integer,
  StepNumber varchar(255) COLLATE NOCASE,
  StepTitle varchar(255) COLLATE NOCASE,
  CategoryID integer,
  InspectResult varchar(255) COLLATE NOCASE,
  Comments text COLLATE NOCASE,
  Materials text COLLATE NOCASE,
  ResultType varchar(255) COLLATE NOCASE,
  StepField8 varchar(255) COLLATE NOCASE,
  MaterialChoices text COLLATE NOCASE,
  StepTemplateID integer,
  StepFlag11 bit,
  MajorSystem Text COLLATE NOCASE,
  StepInfoExists bit,
  SummaryComment Text COLLATE NOCASE,
  BitmapPath Text COLLATE NOCASE,
  PictureBefore bit
);

-- Every identifier column a table class selects, updates or deletes by has
-- an index, so that finding a row costs the same in a file of years of
-- inspections as in a new one. Start-up adds any of these a file lacks
-- (datastore/IdentifierIndexes.cpp holds the same list).
CREATE INDEX InspectionByID ON Inspection (InspectionID);
CREATE INDEX InspectionByNumber ON Inspection (InspectionNum);
CREATE INDEX CategoryByID ON Category (CategoryID);
CREATE INDEX CategoryByInspection ON Category (InspectionID);
CREATE INDEX CategoryByNumber ON Category (CategoryNumber);
CREATE INDEX StepByID ON Step (StepID);
CREATE INDEX StepByCategory ON Step (CategoryID);
CREATE INDEX FieldByID ON Field (ID);
CREATE INDEX FieldByCategory ON Field (CategoryID);
CREATE INDEX CounterByName ON UniqueID (TableName);
CREATE INDEX MergeInspectionByID ON MERGE_Inspection (InspectionID);
CREATE INDEX MergeCategoryByID ON MERGE_Category (CategoryID);
CREATE INDEX MergeCategoryByInspection ON MERGE_Category (InspectionID);
CREATE INDEX MergeStepByID ON MERGE_Step (StepID);
CREATE INDEX MergeStepByCategory ON MERGE_Step (CategoryID);
