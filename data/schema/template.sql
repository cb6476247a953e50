-- Template database ("Template_Data.cdb"): what an inspection is made of.
--
-- Columns are listed in binding order: the table classes read and write
-- every row by column position, so the order here is the contract.
-- Declared types map onto the binding types the structure check accepts:
--   integer -> integer, double/float -> double, datetime -> date,
--   varchar(...)/text -> string, bit -> boolean, Long Varbinary -> bytes.
-- Every text column compares and sorts without regard to case.
--
-- Column orders this file settles (the program reads these columns only by
-- name in its queries, so the order matters only when a table is created):
--   InspectionTypeCategory: InspectionTypeID, CategoryID
--   CategoryStep:           CategoryID, StepID
--   MaterialComment:        MaterialID, CommentID, PairKey (as the other
--                           comment link tables: owner, comment, pair key)
--   MaterialTemplate:       position 1 StepID, position 3 MaterialOrder
--   RatingChoices:          position 3 BoldFlag, 4 SummaryFlag,
--                           6 DefaultFlag, 7 ChoiceFlag7 (unused flag)

-- The single settings row. Columns whose binding declares no name carry the
-- generated names the structure check would give them (YesNo0, String4,
-- String25 ...); the comment after each says what it holds.
CREATE TABLE Options (
  YesNo0 bit,                                     -- PrintCompanyInfo
  YesNo1 bit,                                     -- PrintNotPresentPage
  YesNo2 bit,                                     -- AlertIncompleteCategory
  YesNo3 bit,                                     -- UseCustomFooter
  String4 varchar(255) COLLATE NOCASE,            -- FooterText
  String5 varchar(255) COLLATE NOCASE,            -- LegalText
  String6 varchar(255) COLLATE NOCASE,            -- DefinitionOfTerms
  String7 varchar(255) COLLATE NOCASE,            -- MaterialsDelimiter
  DataVersion varchar(20) COLLATE NOCASE,
  SummaryDisclaimer Text COLLATE NOCASE,
  ColumnWidth1 float,
  ColumnWidth2 float,
  ColumnWidth3 float,
  ColumnWidth4 float,
  ColumnWidth5 float,
  OptionsID integer,
  ReportIcon Long Varbinary,
  ReportFontSize integer,
  UserName varchar(20) COLLATE NOCASE,
  Pswrd varchar(20) COLLATE NOCASE,
  IPAddress varchar(80) COLLATE NOCASE,
  Port integer,
  StepSpacing integer,
  PrintTOC bit,
  DefaultPath varchar(255) COLLATE NOCASE,
  String25 varchar(255) COLLATE NOCASE,           -- CustomLabel1 dwelling address
  String26 varchar(255) COLLATE NOCASE,           -- CustomLabel2 client address
  String27 varchar(255) COLLATE NOCASE,           -- CustomLabel3 client's agent
  String28 varchar(255) COLLATE NOCASE,           -- CustomLabel4 document type
  String29 varchar(255) COLLATE NOCASE,           -- CustomLabel5 real estate company
  String30 varchar(255) COLLATE NOCASE,           -- CustomLabel6 document number
  String31 varchar(255) COLLATE NOCASE,           -- CustomLabel7 client name
  String32 varchar(255) COLLATE NOCASE,           -- CustomLabel8 date
  NextPictNumber integer,
  HideRatings bit,
  YesNo35 bit,                                    -- SectionBreakBetweenCategories
  YesNo36 bit,                                    -- BlankLineBetweenComments
  YesNo37 bit,                                    -- ShowStepNumbers
  DefStepTab integer,
  ReportFontName Text COLLATE NOCASE,
  DefaultPictCardPath Text COLLATE NOCASE
);

-- Identifier counters: NextID is the last identifier handed out under the key.
CREATE TABLE UniqueID (
  TableName varchar(50) COLLATE NOCASE,
  NextID integer
);

CREATE TABLE InspectionType (
  ID integer,
  InspectionType varchar(255) COLLATE NOCASE,
  TypeField2 varchar(255) COLLATE NOCASE,
  TypeField3 varchar(255) COLLATE NOCASE,
  TypeField4 varchar(255) COLLATE NOCASE,
  ReportStyle varchar(255) COLLATE NOCASE,
  TypeFlag6 bit,
  TypeNumber7 integer
);

CREATE TABLE InspectionTypeCategory (
  InspectionTypeID integer,
  CategoryID integer                              -- a CategoryTemplate ID
);

CREATE TABLE CategoryTemplate (
  ID integer,
  Title varchar(255) COLLATE NOCASE,
  Number integer,
  TemplateField3 varchar(255) COLLATE NOCASE,
  DefComments Text COLLATE NOCASE,
  FormType integer,
  ExcludeFromApplyDefault bit
);

CREATE TABLE CategoryStep (
  CategoryID integer,                             -- a CategoryTemplate ID
  StepID integer                                  -- a StepTemplate ID
);

CREATE TABLE StepTemplate (
  ID integer,
  Title varchar(255) COLLATE NOCASE,
  Number varchar(255) COLLATE NOCASE,
  RatingTypeID integer,
  StepInfo Text COLLATE NOCASE,
  Keyword Text COLLATE NOCASE
);

CREATE TABLE MaterialTemplate (
  ID integer,
  StepID integer,                                 -- a StepTemplate ID
  MaterialName varchar(255) COLLATE NOCASE,
  MaterialOrder integer,
  CommentsExist bit,
  DefaultMaterial bit,
  PicturePath varchar(255) COLLATE NOCASE
);

CREATE TABLE FieldTemplate (
  ID integer,
  Label varchar(80) COLLATE NOCASE,
  Type integer,
  Sequence integer,
  CategoryID integer                              -- a CategoryTemplate ID
);

-- Comment link tables: owner, comment, and the pair key "owner-comment".
CREATE TABLE InspectionTypeComment (
  InspectionTypeID integer,
  CommentID integer,
  PairKey varchar(255) COLLATE NOCASE
);

CREATE TABLE CategoryComment (
  CategoryID integer,                             -- a CategoryTemplate ID
  CommentID integer,
  PairKey varchar(255) COLLATE NOCASE
);

CREATE TABLE StepComment (
  StepID integer,                                 -- a StepTemplate ID
  CommentID integer,
  PairKey varchar(255) COLLATE NOCASE
);

CREATE TABLE MaterialComment (
  MaterialID integer,                             -- a MaterialTemplate ID
  CommentID integer,
  PairKey varchar(255) COLLATE NOCASE
);

-- A material marked void in an inspection hides these comments.
CREATE TABLE VoidComments (
  MaterialID integer,
  CommentID integer
);

CREATE TABLE ExpandedText (
  ShortCut varchar(80) COLLATE NOCASE,
  Expanded Text COLLATE NOCASE,
  ID integer
);

CREATE TABLE Comments (
  ID integer,
  CommentField1 integer,
  Comments text COLLATE NOCASE,
  Rating varchar(80) COLLATE NOCASE,
  GroupName varchar(80) COLLATE NOCASE,
  PicturePath varchar(255) COLLATE NOCASE,
  VoidFlag bit
);

CREATE TABLE Pickers (
  PickerName varchar(255) COLLATE NOCASE,
  PickerChoice varchar(255) COLLATE NOCASE,
  ID integer
);

CREATE TABLE RatingType (
  ID integer,
  RatingType varchar(255) COLLATE NOCASE,
  RatingTypeField2 varchar(255) COLLATE NOCASE
);

CREATE TABLE RatingChoices (
  ChoiceField0 integer,
  RatingTypeID integer,
  ChoiceName varchar(255) COLLATE NOCASE,
  BoldFlag bit,
  SummaryFlag bit,
  CommentFlag bit,
  DefaultFlag bit,
  ChoiceFlag7 bit,
  RedFlag bit
);

-- Every identifier column a table class selects by, and the names the
-- editor's lookups join on, has an index. Start-up adds any of these a file
-- lacks (datastore/IdentifierIndexes.cpp holds the same list).
CREATE INDEX InspectionTypeByID ON InspectionType (ID);
CREATE INDEX InspectionTypeByName ON InspectionType (InspectionType);
CREATE INDEX InspectionTypeCategoryByType ON InspectionTypeCategory (InspectionTypeID);
CREATE INDEX CategoryTemplateByID ON CategoryTemplate (ID);
CREATE INDEX CategoryStepByCategory ON CategoryStep (CategoryID);
CREATE INDEX StepTemplateByID ON StepTemplate (ID);
CREATE INDEX MaterialTemplateByID ON MaterialTemplate (ID);
CREATE INDEX MaterialTemplateByStep ON MaterialTemplate (StepID);
CREATE INDEX FieldTemplateByCategory ON FieldTemplate (CategoryID);
CREATE INDEX InspectionTypeCommentByType ON InspectionTypeComment (InspectionTypeID);
CREATE INDEX CategoryCommentByCategory ON CategoryComment (CategoryID);
CREATE INDEX StepCommentByStep ON StepComment (StepID);
CREATE INDEX MaterialCommentByMaterial ON MaterialComment (MaterialID);
CREATE INDEX CommentsByID ON Comments (ID);
CREATE INDEX PickersByName ON Pickers (PickerName);
CREATE INDEX RatingTypeByID ON RatingType (ID);
CREATE INDEX RatingTypeByName ON RatingType (RatingType);
CREATE INDEX RatingChoicesByType ON RatingChoices (RatingTypeID);
CREATE INDEX CounterByName ON UniqueID (TableName);
