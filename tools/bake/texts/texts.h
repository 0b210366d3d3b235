// Gathers content/text into the built-in resource "Localisation", and ships the fonts.
#pragma once

namespace glamlet {

class Bake;

void BakeTexts(Bake& bake);
void BakeFonts(Bake& bake);

}  // namespace glamlet
