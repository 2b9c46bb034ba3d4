#!/usr/bin/perl
# Lists each co_await written in the condition of an if, while, for or switch (a range-for's range
# included) in the given sources. GCC 12 miscompiles such awaits: the awaiting frame can be resumed after
# it was destroyed. Await into a local first, then test the local.
use strict;
use warnings;

my $found = 0;
for my $file (@ARGV) {
    open(my $in, '<', $file) or die "$file: $!\n";
    local $/;
    my $text = <$in>;
    close($in);
    # Comments and string literals out, line breaks kept so that line numbers still count.
    $text =~ s{//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"}{my $m = $&; $m =~ tr/\n//cd; $m}gse;
    while ($text =~ /\b(?:if|while|for|switch)\s*(\((?:[^()]++|(?1))*\))/g) {
        my ($condition, $end) = ($1, pos($text));
        next unless $condition =~ /\bco_await\b/;
        my $line = 1 + (substr($text, 0, $end - length($condition)) =~ tr/\n//);
        print "$file:$line: co_await in a condition: await into a local first\n";
        $found = 1;
        # Conditions nested in this one are looked at too.
        pos($text) = $end - length($condition) + 1;
    }
}
exit $found;
