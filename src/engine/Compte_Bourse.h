#pragma once
// One record of an investment account section per call, from the current line to its "^".
//
// Securities in francs (pairs "a_plus_d", "a_plus_e", "b_plus_e"): the lines are held until the
// "^"; price and commission are converted as they are read, and so is each U, T and $ line that
// holds an amount, as a bank amount line. A U, T or $ line without an amount takes the amount worked
// out from price x quantity (+ commission for Buy, BuyX, ShrsIn and Reinv..., - for Sell and SellX),
// or without a price the record's own U line (T for a Quicken 4/6 source), or the other one. The
// record is written in the order D N Y I Q C U T P M O L $. Quantities and prices grouped by threes
// in the source's form (Q7,500) lose their separators before they are read. Example for "b_plus_e":
//   D1/15'01 NBuyX YFONDS A I100 Q10 U1,000.00 T1,000.00 O50 L[Banque] $1,050.00 ^
//   -> D1/15'01 NBuyX YFONDS A I15,244902 Q10 U152.45 T152.45 O7.62 L[Banque] $160.07 ^
//   NBuyX I100 Q10 T O50 ^ -> NBuyX I15,244902 Q10 T160.07 O7.62 ^
// A record that a list header or another account's header (an investment header too) or the end of
// the input cuts short is written as at its "^", without a "^": none of its lines is lost.
//
// Securities already in euros ("c_plus_e"): every line is written as read, but the commission,
// converted from francs, and the "$" line, which takes the amount of the record's U or T line (kept
// as read when the record has none before it). The walk stops before a list header or another
// account's header, which the driver then handles.
#include <string>

#include "engine/Etat.h"

namespace orvalis {

// From the line in hand (c.execution.Enr, its code c.execution.Code) on.
void Traitement_Compte_Bourse(Contexte& c);

}  // namespace orvalis
