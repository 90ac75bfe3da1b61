#pragma once
// kelpline-bench scrape …: the scraping playfield under a knife sweeping across it, and a long run of fish
// scraped one after another on the real screen; see scrape.cpp.
int RunScrape(int argc, char** argv);
