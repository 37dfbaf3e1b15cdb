<!--DOCTYPE HTML Public "-//W30//DTD W3 HTML 3.0//EN" -->
<HTML>
<HEAD>
<TITLE>Price list</TITLE>
</HEAD>
<BODY>
<H1>Price list</H1>
<P>Prices valid from date. All prices include tax.</P>
<TABLE BORDER>
<CAPTION>Our products</CAPTION>
<TR><TH>Product</TH><TH>Description</TH><TH>Price</TH></TR>
<TR><TD>First product</TD><TD>What it is and what it does</TD><TD ALIGN=RIGHT>10.00</TD></TR>
<TR><TD>Second product</TD><TD>What it is and what it does</TD><TD ALIGN=RIGHT>25.00</TD></TR>
<TR><TD>Third product</TD><TD>What it is and what it does</TD><TD ALIGN=RIGHT>99.00</TD></TR>
</TABLE>
<P>To order, write to <A HREF="mailto:orders@example.org">orders@example.org</A>.</P>
</BODY>
</HTML>
