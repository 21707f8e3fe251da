#pragma once
// The tax year the plug-in is made for. Everything that depends on the year
// (the book year's defaults, the year's rates in the calculation aids) takes
// it from here, so a new year changes one line.
namespace zelvo::oltra {

constexpr int PluginBelastingjaar = 2011;

}  // namespace zelvo::oltra
