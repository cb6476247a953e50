#include "forms/TruthInSaleComments.h"

std::vector<CommentBinding> TruthInSaleCommentBindings(const TruthInSaleCommentWording& wording)
{
    return {
        {0, {L"1.", L"2.", L"3.", L"4.", L"5.", L"6."}},
        {1, {L"7 Amps.", L"7 Volts.", L"8.", L"9."}},
        {0, {L"10.", L"11.", L"12.", L"13.", L"14.", L"15.", L"16."}},
        // On the Maplewood form steps 1 and 2 print in the fuel and type
        // blanks of item 17, in that order, though their comments are
        // labelled type and fuel (18 likewise).
        {1,
         {L"17 Type.", L"17 Fuel.", L"17 a.", L"17 b.", L"17 c.", L"18 Type.", L"18 Fuel.", L"18 a.", L"18 b.",
          L"18 c."}},
        {0, {L"20.", L"21.", L"22.", L"23.", L"24.", L"25.", L"26.", L"27."}},
        {0, {L"28.", L"29.", L"30.", L"31.", L"32.", L"33."}},
        {0, {L"34.", L"35.", L"36.", L"37.", L"38.", L"39.", wording.properlyLocated, wording.hardWired}},
        {wording.bathroomsFirstStep, {L"40.", L"41.", L"42.", L"43.", L"44.", L"45.", L"46.", L"47."}},
        {wording.sleepingRoomsFirstStep, {L"48.", L"49.", L"50.", L"51.", L"52.", L"53."}},
        {0, {L"54.", L"55.", L"56.", L"57."}},
        {0, {L"58.", L"59.", L"60.", L"61."}},
        {0, {L"63.", L"64.", L"65.", L"66.", L"67.", L"68.", L"69.", L"70.", L"71.", L"72.", L"73.", L"74."}},
        {0, {L"75.", L"76.", L"77.", L"78.", L"79.", L"80."}},
    };
}
