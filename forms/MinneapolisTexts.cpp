/*
 * Supplies the fixed wording of the disclosure report as constant tables and does no printing
 * itself. Two functions fill the same structure, one for each city, so a report can choose by its
 * city and read the same members from either. Another table holds wording that names no city, and
 * two more hold the consumer and the seller information. Each table is a function-local static
 * built on the first call and handed out by const reference, so the functions can be called in any
 * order. Texts are stored already broken into lines or pieces, longer ones as lists.
 */
#include "forms/MinneapolisTexts.h"
// The wording below is ours; each line keeps the length of the form's line,
// since the positions of the texts below it depend on it.
const MinneapolisCityTexts& MinneapolisTexts()
{
    // Initialisers are matched to the structure by position. Leaving one out shifts the later
    // entries into the wrong members, which may still compile where neighbours have the same type.
    // A comma lost between two lines is just as quiet: adjacent literals join into one, so the
    // list is a line shorter and the joined line far too wide. The blocks opening with "must be
    // repaired or replaced" and "be required for some repairs" start in mid-sentence, so their
    // first words have to fit the words printed ahead of them.
    static const MinneapolisCityTexts texts{
        L"MINNEAPOLIS TRUTH-IN-SALE OF HOUSING DISCLOSURE REPORT",
        {L"OWNER'S DECLARATION: Has flood damage, sewer backup or water seepage in the basement while you owned it? Explain below."},
        {
            L"must be repaired or replaced by the owner within 90 days of the closing, or the buyer signs an",
            L"acknowledgment taking on the work. The city issues a Certificate of Approval when all items are reinspected.",
            L"If the dwelling does not sell, the owner remains responsible for them.",
        },
        {
            L"be required for some repairs. See attached \"Most Common Repair Items\"; more",
            L"follows. After the report is filed, the city sends the owner a letter on permits, contractor certifications, safety",
            L"checks and reinspections. Keep it with this report.",
        },
        {
            {
                L"1. This report gives a limited overview of the dwelling's visible condition on the date of the evaluation and is not",
                L"a technically extensive inspection of the dwelling or its systems. It is not a warranty of any kind, express or implied,",
                L"of the condition of the dwelling or of its parts by the City of Minneapolis or the evaluator, and neither is held responsible",
                L"for defects not noted in this report.",
            },
            {
                L"2. This report is not a code compliance inspection and does not list each condition of the dwelling that may be below",
                L"the housing code. Items marked \"Repair/Replace\" are all enforceable under Chapter 248 of the city code.",
                L"are given as the buyer's information only and are not enforced by the city under the chapter.",
            },
            {
                L"3. The seller or the seller's agent must display this report in a visible place at the dwelling whenever the dwelling is",
                L"shown for sale and must give a copy of the report to the buyer before signing a purchase agreement for it. The buyer should",
                L"read the report with care and put any questions to the evaluator.",
            },
            {
                L"4. The evaluation does not include paint, decoration, floor and wall coverings, appliances, fences, pools, cooling systems,",
                L"security systems, the well or septic system, or any part of the dwelling that is concealed from view or can not be reached",
                L"without moving furniture, finished surfaces or stored property. The evaluator need not dismantle any equipment nor",
                L"light pilot lights. See Chapter 248 of the city code for details.",
            },
            {L"5. This report is not an FHA, VA or Section 8 inspection and is not an appraisal."},
            {
                L"6. This report is valid for one year from the date of the evaluation for the owner named on it; a new report is needed for any",
                L"sale after that. Each single family dwelling or townhouse in the city offered for sale needs it.",
            },
            {
                L"7. Questions about this report go to the evaluator named below; complaints about the evaluation may go to the city's",
                L"Truth-in-Sale of Housing office, 250 South 4th Street, Room 300, Minneapolis, MN 55415. Phone 612-555-0170.",
                L"The office looks into each complaint made but does not settle disputes.",
            },
        },
        L" All other items",
        {
            L"I certify that this evaluation was made in compliance with Chapter 248 of the city code and with the rules adopted by the city for evaluations, that",
            L"this report is a true and complete account of the conditions of the dwelling that were visible on the day of the evaluation. I further certify that I hold",
            L"a current evaluator's license from the city, that I have no interest in the dwelling or in its sale, and that the fee does not depend on the findings.",
        },
        L"Housing orders:",
        L"housing orders pending from Minneapolis Inspections Division.",
        L"Minneapolis Truth-in-Sale-of-Housing TIH-A Rev.doc 3/03",
        0.55,
        L"(Minneapolis TIH-BC&D.doc Rev.3/03)",
    };
    // The initialiser above runs once, on the first call, and C++ makes concurrent first calls
    // wait for it to finish. Later calls return the same object, so a caller may keep the
    // reference instead of copying the texts; it stays valid until static objects are destroyed at
    // program exit.
    return texts;
}

// Fills the same structure as MinneapolisTexts, so printing code can bind one const reference to
// either table and need not branch for each string. By the rule stated at the report's
// constructor, this is the variant for any city text that does not contain "Minneapolis", an empty
// or misspelt one included. A member added to the structure needs its entry at the same position
// in both functions.
const MinneapolisCityTexts& HopkinsTexts()
{
    // List sizes differ from the Minneapolis table: the owner's declaration has three lines
    // against one, the repair text two against three, the permit text one against three, and the
    // numbered statements are eight with 22 lines against seven with 20. Text below them therefore
    // lands at a different height for each city. The nullptr after the statements stands where
    // Minneapolis has " All other items". There, statement 2 needs that piece between "of the city
    // code." and "are given as"; here its lines already contain "All other" and "items", so a
    // piece would print the words twice.
    static const MinneapolisCityTexts texts{
        L"HOPKINS TRUTH-IN-SALE OF HOUSING DISCLOSURE REPORT",
        {
            L"OWNER'S DECLARATION: During your ownership, has there been any sewer backup in the basement, any chronic water seepage, any",
            L"abandoned well on the property, or a discharge of storm water, ground water and foundation drains into the sanitary sewer?",
            L"If yes, mark YES and describe below. Owners must answer.",
        },
        {
            L"must be repaired or replaced by the owner before the closing, and pass a re-inspection by the city.",
            L"An inspector approves each item for one year of the report.",
        },
        {L"be required, read attached \"Most Common Repair Items.\""},
        {
            {
                L"1. This report gives a limited overview of the dwelling's visible condition on the date of the evaluation and is not",
                L"a technically extensive inspection of the dwelling or its systems. It is not a warranty of any kind, express or implied,",
                L"of the condition of the dwelling or of its parts by the City of Hopkins or the evaluator, and neither is held responsible",
                L"for defects not noted in this report.",
            },
            {
                L"2. This report is not a code compliance inspection and does not list each condition of the dwelling that may be below",
                L"the housing code. Items marked \"Repair/Replace\" are all enforceable under Section 406 of the city's code. All other",
                L"items are given as information and are not enforced by the city under the section.",
            },
            {
                L"3. The seller or the seller's agent must display this report in a visible place at the dwelling whenever the dwelling is",
                L"shown for sale and must give a copy of the report to the buyer before signing a purchase agreement for it. The buyer should",
                L"read the report with care and put any questions to the evaluator.",
            },
            {
                L"4. The evaluation does not include paint, decoration, floor and wall coverings, appliances, fences, pools, cooling systems,",
                L"security systems, the well or septic system, or any part of the dwelling that is concealed from view or can not be reached",
                L"without moving furniture, finished surfaces or other property. An evaluator need not dismantle equipment nor light",
                L"pilot lights. See Section 406 of the city code for the scope of the evaluation and call the office for a copy.",
            },
            {L"5. This report is not an FHA, VA or Section 8 inspection and is not an appraisal."},
            {
                L"6. This report is valid for one year from the date of the evaluation for the owner named on it; a new report is needed for any",
                L"sale after that. Every single family dwelling, townhouse or condominium in Hopkins for sale needs it.",
            },
            {
                L"7. Questions about this report go to the evaluator named below; complaints about the evaluation may go to the city's",
                L"Truth-in-Sale of Housing office at Hopkins City Hall, 1010 First Street South, Hopkins, MN 55343. Telephone 952-555-0190.",
                L"The office looks into each complaint made but does not settle disputes.",
            },
            {
                L"8. A rental housing license from the City of Hopkins is required before any portion of the property is rented to others,",
                L"including a single room. An owner who plans to rent should call the city's licensing office at 952-555-0191 first.",
            },
        },
        nullptr,
        {
            L"I certify that this evaluation was made in compliance with Section 406 of the Hopkins City Code, and with the rules of the city for evaluations,",
            L"and that this report is a true and complete account of the conditions of the dwelling that were visible on the date of the evaluation. I also certify that",
            L"I hold a current license issued by the city, that I have no interest in the dwelling or in its sale, and my fee is not based on results of the report.",
        },
        L"Pending orders:",
        L"housing orders pending from Hopkins Inspections Division.",
        L"Hopkins TIHpageA.0605",
        5.55,
        L"(Hopkins TIHpagesBCD.form.0203)",
    };
    // The two city tables are separate statics, each built only when its own function is first
    // called. References to both can be held at once, as neither call touches the other's object.
    return texts;
}

// Holds wording that fits both cities: the strings say "the city" and name no city, code chapter
// or office. An edit here changes both variants at once, so wording that has to differ belongs in
// the city structure, with an entry in each of the two city functions.
const MinneapolisSharedTexts& SharedDisclosureTexts()
{
    // The entries are two single lines and three lists of two lines. Sentences run on across the
    // breaks, as in "The buyer" followed by "keeps this verification", so moving a word changes
    // the width of both lines. The lines carry no blank at either end; joining two of them into
    // one string needs a blank put between them. The quoted "SEE HANDOUT" tells the reader what to
    // look for in the comment column, so it has to match the wording entered there.
    static const MinneapolisSharedTexts texts{
        L"Please read the entire report carefully. This is not a buyer's inspection.",
        {
            L"NOTE: If the present occupancy is nonconforming, the owner must give the buyer a signed zoning verification letter from the city before the closing. The buyer",
            L"keeps this verification with this report as proof of the use of the property.",
        },
        L"Read the comments column carefully: an item may have more than one code.",
        {
            L"Items marked \"SEE HANDOUT\" in the comment column are explained in the \"MOST COMMON REPAIRS\" handout. The",
            L"handout should be attached to this report; if it is not, call the evaluator for one.",
        },
        {
            L"NOTE: An automatic garage door that does not reverse on contact is",
            L"a serious safety hazard to children and should be fixed at once.",
        },
    };
    // Returning const matters most for this table: both variants read one object, so a text
    // altered for one report would show up in each later report of the same run.
    return texts;
}

// Consumer information in a single version, with Minneapolis and Hennepin County offices written
// into the sentences. Another city would need a table of its own, as the disclosure texts have.
// The last line of SellerInformation sends the reader to page E for this content, so that letter
// has to be changed there if the page order changes.
const ConsumerInfoTexts& ConsumerInformation()
{
    // The entry with doubled braces is a list of paragraphs, each a list of lines: three
    // paragraphs of 3, 2 and 1 lines, six lines in all. The inner braces decide what belongs
    // together, and each paragraph's first line carries its own "* ". In the list of assessment
    // offices the leading blanks and the runs of blanks between entries are the layout itself;
    // trimming or collapsing them would pull the telephone numbers out of their places. The list
    // starting "dwelling is a violation" opens in mid-sentence and depends on the words printed
    // before it.
    static const ConsumerInfoTexts texts{
        L"The items that follow concern every prospective owner of a dwelling in the City of Minneapolis and are not evaluated.",
        {
            L"Housing built before 1978 may contain lead-based paint. Lead dust from paint,",
            L"chips and dust can pose health hazards, especially for young children and pregnant women, if not managed. A buyer should",
            L"have it tested.",
        },
        {{
             L"* Federal law requires a seller of housing built before 1978 to disclose any known lead-based paint hazards, to give a buyer",
             L"the federal pamphlet on lead, and to allow a lead risk assessment or inspection before purchase is binding. A buyer may waive",
             L"this option.",
         },
         {
             L"* Landlords must disclose any known lead-based paint and lead hazards in the housing before leases take effect and must provide",
             L"new tenants the federal lead pamphlet.",
         },
         {L"* More information on lead is available from the Minnesota Department of Health and from its Lead Program: (651) 555-0130."}},
        {
            L"Any dwelling unit that is rented in the city must have a valid rental dwelling",
            L"license. License fees are billed each year for each building and for each dwelling unit, for a billing period that runs",
            L"from September 1 to August 31 of the next year. A license taken out during the billing period will be prorated for",
            L"the number of months left in the period. The license does not transfer to a new owner when the property is sold.",
        },
        L"A change of ownership needs a new rental license obtained before the unit is rented.",
        {
            L"dwelling is a violation and the owner who operates an unlicensed unit is charged a fee equal to double the yearly license fee",
            L"for each unit, in addition to any penalties set by the city ordinance. Buyers who intend to rent any part of the dwelling",
            L"should apply for a license before renting it out, and should first check whether any conditions are attached to its current",
            L"license. For more information or a form, contact the Rental Licensing office at (612) 555-0150.",
        },
        {
            L"Unpaid water, sewer and solid waste bills",
            L"are a lien on the property and may be certified to the property taxes of the property if not paid. Contact the city's",
            L"Utility Billing office at (612) 555-0160 for a final reading and bill before the closing. The buyer should ask that all",
            L"charges are paid in full before the closing because a new owner becomes responsible for any charges left owing",
            L"on the account. Ask the billing office with any questions.",
        },
        L"Call the Hennepin County tax office at 612-555-0120 about delinquent taxes on the property.",
        L"Special assessments may be levied on the property for street, sidewalk and work; call the offices below for them:",
        {
            L"          Assessment Office: (612) 555-0111         Water Works: (612) 555-0112",
            L"          Street Lighting: (612) 555-0113   Sidewalk Office: (612) 555-0114",
            L"          Tax Office: (612) 555-0115",
        },
        L"(612) 555-0121",
        L"(612) 555-0140",
        {
            L"Minneapolis forbids discrimination in the sale, rental and financing of housing based on",
            L"race, color, creed, religion, national origin, sex, affectional preference, disability, age, marital status, family status or",
            L"status with regard to public assistance. Any person who believes that he or she has been subject to such discrimination may",
            L"file a complaint with the Department of Civil Rights within one year of the act. The department can look into",
            L"the complaint and, where it finds cause, seek a settlement. Help in other languages is available. Telephone the department:",
            L"(612) 555-0180.",
        },
        {
            L"Sellers: please read the attached sheet on repair items, certificates, the closing and reinspections before",
            L"listing the property. Keep this page with the report, and give a copy to each new buyer.",
        },
    };
    // One of the two telephone numbers that stand alone above is also written inside
    // SellerInformation's note on pending housing orders. No constant is shared between the
    // tables, so a changed number has to be replaced in both.
    return texts;
}

// Seller information covering the sale from the filed report to the reinspection. Its lists are of
// two kinds that the braces do not tell apart. Some hold full lines, as the one starting "* Keep
// the Certificate of Approval". Others hold pieces of one sentence: "each seller gets a",
// "Certificate of Approval" and "by mail, to keep for closing." make sense only when all three are
// printed in turn. Check which kind a list is before adding, merging or reordering its strings.
const SellerInfoTexts& SellerInformation()
{
    // The pieces of a split sentence have no blank at their ends, so the gap must come from where
    // each piece is placed. Set directly end to end, the first two of the no-repairs entry would
    // read "gets aCertificate of Approval". The doubled braces near the end again mean paragraphs
    // of lines: four paragraphs of 2, 1, 1 and 1 lines, five lines in all.
    static const SellerInfoTexts texts{
        L"Please read this sheet carefully. The city will mail you a packet after your report is filed with the city.",
        L"The disclosure report allows you to show your property to buyers after it has been filed by your evaluator.",
        {
            L"The disclosure report must be available at the property at every showing, and a copy must go to the buyers before the purchase",
            L"agreement is signed. Provide a copy.",
        },
        L"Keep a copy of the report for your records and bring it along to the closing of the sale.",
        {
            L"* The seller must fill in the top portion of page A on water leakage and the roof before signing.",
            L"Your answers there become part of the report. Please answer each one truthfully.",
        },
        {
            L"* If there are no repair/replace items, each seller gets a",
            L"Certificate of Approval",
            L"by mail, to keep for closing.",
        },
        {
            L"* When there are RR items:",
            L"the seller is sent a packet by the city after the report is filed, with the forms used for repairs.",
        },
        {
            L"The packet contains: a list",
            L"the repair/replace items of the report, the permits that may be required and where to apply for them, safety check",
            L"forms for licensed contractors for heating, water heaters, plumbing and electrical wiring, the acknowledgement of",
            L"responsibility form for a buyer, a",
            L"reinspection request form, reinspection fees, and the terms for booking reinspections",
            L"with the evaluator. Read every form before starting the repair work.",
        },
        {
            L"* When the repair/replace items pass reinspection, you get",
            L"a Certificate of Approval",
            L"by mail for the closing day.",
        },
        {
            L"* If a buyer will take over the repairs, the buyer signs an acknowledgement of responsibility at closing; the work is done",
            L"within 90 days of the closing,",
            L"or a fee is charged.",
        },
        {
            L"* Sellers bring:",
            L"either the Certificate of Approval or the signed acknowledgement of responsibility, and a copy",
            L"of their disclosure report to closing.",
        },
        L"* Sellers are issued the Certifcate of Approval",
        {
            L"* Keep the Certificate of Approval with the disclosure report; bring both to the closing of this sale. Make",
            L"copies of it for the real estate agent or the closer when either asks for it.",
        },
        {
            L"* A buyer's acknowledgement of responsibility form goes to the city with page A of the disclosure report at",
            L"the closing. The form must be signed by buyer and seller, and state the closing date and the buyer's address.",
        },
        {
            L"* The closer or agent files the acknowledgement forms",
            L"and it must arrive within 10 days of the closing;",
            L"late filings may be charged a fee. Ask the city for help.",
        },
        L"* When the buyer has completed the repairs and they pass the reinspection, the city issues the Certificate of Completion.",
        {
            L"* The Certificate of Completion shows the repairs",
            L"were made; it is not valid for a re-sale. Another",
            L"disclosure report is needed to re-sell the dwelling, even if all repairs on the first report were completed and approved.",
        },
        L"Call the evaluator who wrote the report to book.",
        {{
             L"* If a permit was needed for the repair, the work must pass the permit inspection before reinspection; have the permit card ready at",
             L"the reinspection.",
         },
         {L"* If no permit was needed, call the evaluator back when all repairs are completed and schedule the reinspection of them."},
         {L"* Safety checks of heating, plumbing or wiring must be done by a licensed contractor who fills in the form from your packet."},
         {L"* Repairs that are incomplete at the reinspection may require another visit and another fee."}},
        {
            L"NOTE: If housing orders are pending on the property from the inspectors, these orders must be met besides repair/replace items of this report,",
            L"the sale may be held up until they are met. Call Housing Inspections at (612) 555-0140 to ask if orders are open on this dwelling",
            L"before any sale. Orders run with them.",
        },
        L"See page E for supplemental consumer information and the \"Most Common Repairs\" handout for items often marked RR.",
    };
    // The limit of 90 days after the closing appears both in this table and in the repair text of
    // MinneapolisTexts, so the two have to be changed together. The Hopkins repair text asks for
    // the work before the closing instead, so this sheet's rule for buyers who take over repairs
    // does not match that city's wording.
    return texts;
}
