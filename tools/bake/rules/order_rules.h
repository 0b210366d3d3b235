// What the tables of customer orders must keep to.
#pragma once

#include "bake/tables/sheet.h"

namespace glamlet {

class Bake;

// Every customer of a spot has a text for her request there.
void CustomersHaveRequests(Bake& bake, const Sheets& sheets);
// The best picks of an order earn three stars, and the worst none.
void OrdersSpanAllStars(Bake& bake, const Sheets& sheets);

}  // namespace glamlet
