<!--DOCTYPE HTML Public "-//W30//DTD W3 HTML 3.0//EN" -->
<HTML>
<HEAD>
<TITLE>Page title</TITLE>
</HEAD>
<BODY>
<H1>Main heading</H1>
<P>An opening paragraph that says what this page is about and who it is for.</P>
<H2>First section</H2>
<P>Text of the first section.</P>
<H2>Second section</H2>
<P>Text of the second section.</P>
<HR>
<ADDRESS>Your name, <A HREF="mailto:you@example.org">you@example.org</A></ADDRESS>
</BODY>
</HTML>
